/*
 * Builds SQL from table and column names and runs it on one SQLite connection. Names go into the
 * statement quoted, while values travel apart from it as bound parameters, so the order of the
 * values must match the order of the question marks. The builders all end in Run, which prepares
 * the text and gives each statement to a DataReader; that binds the values and takes the first
 * step. The caller owns the returned reader, and the helper only remembers the last one weakly, so
 * that CloseConnection can close it.
 */
#include "shell/database/sqlite_helper.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "engine/core/text.h"

namespace atlas {
namespace {

using Texts = SQLiteHelper::Texts;

constexpr std::string_view kDataSource = "data source=";
constexpr std::string_view kComparisons[] = {"=", "==", "!=", "<>", "<", "<=", ">", ">="};

std::string Quoted(const std::string& identifier) {
    // SQLite reads the finished text up to the first null byte, so such a name would cut the
    // statement short.
    if (identifier.find('\0') != identifier.npos) throw DatabaseError("a name holds a null byte");
    // A quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
    return '"' + engine::ReplaceAll(identifier, "\"", "\"\"") + '"';
}

/// The quoted names, each with `suffix` after it.
std::string Listed(const Texts& names, std::string_view suffix = {}) {
    Texts pieces;
    for (const std::string& name : names) pieces.push_back(Quoted(name).append(suffix));
    return engine::Join(pieces, ", ");
}

std::string Where(const Texts& columns, const Texts& operations, std::string_view joiner) {
    // A DELETE or UPDATE without a WHERE would reach every row, so an empty list is refused.
    if (columns.empty()) throw DatabaseError("there is no condition");
    Texts conditions;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& operation = operations.at(i);
        // An operator cannot be bound as a parameter and goes into the text as it is, hence the
        // fixed list.
        if (std::ranges::find(kComparisons, operation) == std::end(kComparisons)) {
            throw DatabaseError(fmt::format("\"{}\" is no comparison", operation));
        }
        // Name with = and Age with >=, joined by AND, give WHERE "Name" = ? AND "Age" >= ?, which
        // takes two values in that order.
        conditions.push_back(fmt::format("{} {} ?", Quoted(columns[i]), operation));
    }
    return " WHERE " + engine::Join(conditions, joiner);
}

std::shared_ptr<sqlite3> Open(const std::string& connection) {
    if (!engine::ToLowerAscii(connection).starts_with(kDataSource)) {
        throw DatabaseError(fmt::format("\"{}\" names no data source", connection));
    }
    sqlite3* handle = nullptr;
    // The prefix is compared in lower case, but the path is cut from the original text and keeps
    // its case.
    const int status = sqlite3_open(connection.c_str() + kDataSource.size(), &handle);
    // SQLite can hand out a handle even when opening fails, so it gets its owner before the status
    // is looked at. sqlite3_close_v2 puts off the real closing until the last statement is
    // finalized, so a reader may outlive the helper's connection.
    std::shared_ptr<sqlite3> database(handle, sqlite3_close_v2);
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errstr(status));
    // Left on, these read a misspelt "column" as a text, and a condition on it may match every row.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    return database;
}

}  // namespace

// The statement is owned before the body runs, so a failed bind or step still finalizes it.
DataReader::DataReader(sqlite3_stmt* statement, const Texts& values)
    : m_statement(statement, sqlite3_finalize) {
    int parameter = 0;
    for (const std::string& value : values) {
        // SQLite numbers parameters from 1. Every value is bound as text, and a column of type
        // INTEGER converts it where it looks like a number. SQLITE_TRANSIENT makes SQLite copy the
        // bytes, so the values need not outlive this call. More values than question marks is an
        // error.
        const int status = sqlite3_bind_text64(statement, ++parameter, value.data(), value.size(),
                                               SQLITE_TRANSIENT, SQLITE_UTF8);
        if (status != SQLITE_OK) throw DatabaseError(sqlite3_errstr(status));
    }
    // The first step happens here, so an INSERT or DELETE takes effect even if nobody calls Read.
    m_has_row = statement && Step();
}

bool DataReader::Step() {
    const int status = sqlite3_step(m_statement.get());
    if (status == SQLITE_ROW || status == SQLITE_DONE) return status == SQLITE_ROW;
    throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(m_statement.get())));
}

// The first call only reports the row that the constructor fetched; later calls step. For two rows
// the answers are true, true, false, and then false again without a step. The row flag is cleared
// before stepping, so no row is current if Step throws.
bool DataReader::Read() {
    if (!m_statement) return false;
    // Stepping a finished statement would run it again.
    if (std::exchange(m_started, true) && std::exchange(m_has_row, false)) m_has_row = Step();
    return m_has_row;
}

int DataReader::FieldCount() const {
    // Needs no row, which lets InsertValues count the columns of an empty table.
    return sqlite3_column_count(m_statement.get());
}

int DataReader::Ordinal(std::string_view column) const {
    // Guards the getters: Read must have returned true before a column is asked for.
    if (!m_statement || !m_started || !m_has_row) throw DatabaseError("there is no current row");
    for (int i = 0; i < FieldCount(); ++i) {
        // Names match without regard to ASCII case, and the first match wins if two columns share
        // a name.
        if (engine::ToLowerAscii(sqlite3_column_name(m_statement.get(), i)) ==
            engine::ToLowerAscii(column))
            return i;
    }
    throw DatabaseError(fmt::format("no such column: {}", column));
}

std::int64_t DataReader::GetInt(std::string_view column) const {
    // SQLite converts as it reads: NULL, or a text that does not start with a number, gives 0.
    return sqlite3_column_int64(m_statement.get(), Ordinal(column));
}

std::string DataReader::GetString(std::string_view column) const {
    const int ordinal = Ordinal(column);
    const unsigned char* text = sqlite3_column_text(m_statement.get(), ordinal);
    // The byte count is asked for after the text, because fetching the text may convert the cell
    // and change its length. Using the count keeps null bytes inside the text; a NULL cell gives
    // an empty string.
    return std::string(text, text + sqlite3_column_bytes(m_statement.get(), ordinal));
}

SQLiteHelper::SQLiteHelper(const std::string& connectionString) {
    try {
        dbConnection = Open(connectionString);
    } catch (const DatabaseError& error) {
        // Failure to open is only logged, so the constructor succeeds and the first Run throws
        // instead.
        engine::LogError("{}", error.what());
    }
}

SQLiteHelper::Reader SQLiteHelper::Run(const std::string& sql, const Texts& values) {
    if (!dbConnection) throw DatabaseError("the database is not open");
    Reader reader;
    const char* rest = sql.c_str();
    do {
        sqlite3_stmt* statement = nullptr;
        // Prepares one statement and moves rest behind it, so a text with several statements runs
        // them in turn and returns the reader of the last. Each one gets the full list of values.
        if (sqlite3_prepare_v2(dbConnection.get(), rest, -1, &statement, &rest) != SQLITE_OK) {
            throw DatabaseError(sqlite3_errmsg(dbConnection.get()));
        }
        // White space or a comment after the last statement prepares to none.
        if (reader && !statement) continue;
        // Finalizes the previous statement before the next is stepped, since an unfinished SELECT
        // could block, for example, a DROP TABLE.
        reader.reset();
        reader = std::make_shared<DataReader>(statement, values);
    } while (*rest);
    dataReader = reader;
    return reader;
}

SQLiteHelper::Reader SQLiteHelper::ReadFullTable(const std::string& tableName) {
    return Run("SELECT * FROM " + Quoted(tableName), {});
}

SQLiteHelper::Reader SQLiteHelper::InsertValues(const std::string& tableName, const Texts& values) {
    // The SELECT serves only to count the columns. Its reader is a temporary that is gone before
    // the INSERT runs.
    if (ReadFullTable(tableName)->FieldCount() != std::ssize(values)) {
        throw DatabaseError("values.Length!=fieldCount");
    }
    const std::string marks = engine::Join(Texts(values.size(), "?"), ", ");
    return Run(fmt::format("INSERT INTO {} VALUES ({})", Quoted(tableName), marks), values);
}

SQLiteHelper::Reader SQLiteHelper::UpdateValues(const std::string& tableName, const Texts& colNames,
                                                const Texts& colValues, const std::string& key,
                                                const std::string& operation,
                                                const std::string& value) {
    if (colNames.size() != colValues.size())
        throw DatabaseError("colNames.Length!=colValues.Length");
    Texts values = colValues;
    // The condition's question mark comes after those of SET, so its value has to be last.
    values.push_back(value);
    return Run(fmt::format("UPDATE {} SET {}{}", Quoted(tableName), Listed(colNames, " = ?"),
                           Where({key}, {operation}, "")),
               values);
}

SQLiteHelper::Reader SQLiteHelper::DeleteValuesOR(const std::string& tableName,
                                                  const Texts& colNames, const Texts& operations,
                                                  const Texts& colValues) {
    return Delete(tableName, colNames, operations, colValues, " OR ");
}

SQLiteHelper::Reader SQLiteHelper::DeleteValuesAND(const std::string& tableName,
                                                   const Texts& colNames, const Texts& operations,
                                                   const Texts& colValues) {
    return Delete(tableName, colNames, operations, colValues, " AND ");
}

SQLiteHelper::Reader SQLiteHelper::Delete(const std::string& tableName, const Texts& colNames,
                                          const Texts& operations, const Texts& colValues,
                                          std::string_view joiner) {
    // The lists are paired by index, and equal lengths also give each question mark exactly one
    // value.
    if (colNames.size() != colValues.size() || colNames.size() != operations.size()) {
        throw DatabaseError(
            "colNames.Length!=colValues.Length || operations.Length!=colNames.Length || "
            "operations.Length!=colValues.Length");
    }
    return Run("DELETE FROM " + Quoted(tableName) + Where(colNames, operations, joiner), colValues);
}

SQLiteHelper::Reader SQLiteHelper::CreateTable(const std::string& tableName, const Texts& colNames,
                                               const Texts& colTypes) {
    Texts columns;
    for (std::size_t i = 0; i < colNames.size(); ++i) {
        // The type is quoted as well, so it is a plain type name and cannot carry a constraint.
        // Too few types throw std::out_of_range; extra ones are ignored.
        columns.push_back(Quoted(colNames[i]) + " " + Quoted(colTypes.at(i)));
    }
    return Run(fmt::format("CREATE TABLE {} ({})", Quoted(tableName), engine::Join(columns, ", ")),
               {});
}

SQLiteHelper::Reader SQLiteHelper::ReadTable(const std::string& tableName, const Texts& items,
                                             const Texts& colNames, const Texts& operations,
                                             const Texts& colValues) {
    Texts values;
    // Takes one value per condition: surplus values are dropped, while a missing one throws
    // std::out_of_range.
    for (std::size_t i = 0; i < colNames.size(); ++i) values.push_back(colValues.at(i));
    return Run(fmt::format("SELECT {} FROM {}{}", Listed(items), Quoted(tableName),
                           Where(colNames, operations, " AND ")),
               values);
}

void SQLiteHelper::CloseConnection() {
    // The last reader may already be gone, in which case there is nothing to close. Earlier
    // readers that a caller still holds are left alone.
    if (const Reader last = std::exchange(dataReader, {}).lock()) last->Close();
    dbConnection.reset();
}

}  // namespace atlas
