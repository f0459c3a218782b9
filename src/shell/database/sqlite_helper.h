#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace atlas {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rows of a statement that has been run.
class DataReader {
public:
    /// Takes a prepared statement over, binds the values as texts and runs it up to its first row.
    DataReader(sqlite3_stmt* statement, const std::vector<std::string>& values);

    /// Moves to the next row, at first to the first; false when there is none.
    bool Read();
    int FieldCount() const;
    /// Of the current row. Both throw without one, and for an unknown column.
    std::int64_t GetInt(std::string_view column) const;
    std::string GetString(std::string_view column) const;
    void Close() { m_statement.reset(); }

private:
    bool Step();
    int Ordinal(std::string_view column) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
    bool m_has_row = false, m_started = false;
};

/// Table-level operations on an SQLite file. Values are bound, names are quoted, and an operator
/// must be a plain comparison, so nothing that a caller passes can change a statement. A condition
/// is a column, an operator and a value at the same index. Failures throw `DatabaseError`, and a
/// list that is too short `std::out_of_range`.
class SQLiteHelper {
public:
    using Reader = std::shared_ptr<DataReader>;
    using Texts = std::vector<std::string>;

    /// "data source=" and the file's path. A failure is logged, and every operation then throws.
    explicit SQLiteHelper(const std::string& connectionString);

    /// Runs the caller's own SQL as it is. Of several statements, the last gives the rows.
    Reader ExecuteQuery(const std::string& queryString) { return Run(queryString, {}); }
    Reader ReadFullTable(const std::string& tableName);
    /// One value for each column.
    Reader InsertValues(const std::string& tableName, const Texts& values);
    Reader UpdateValues(const std::string& tableName, const Texts& colNames, const Texts& colValues,
                        const std::string& key, const std::string& operation,
                        const std::string& value);
    /// Both refuse to run without a condition.
    Reader DeleteValuesOR(const std::string& tableName, const Texts& colNames,
                          const Texts& operations, const Texts& colValues);
    Reader DeleteValuesAND(const std::string& tableName, const Texts& colNames,
                           const Texts& operations, const Texts& colValues);
    Reader CreateTable(const std::string& tableName, const Texts& colNames, const Texts& colTypes);
    /// The columns `items` of the rows that meet every condition.
    Reader ReadTable(const std::string& tableName, const Texts& items, const Texts& colNames,
                     const Texts& operations, const Texts& colValues);
    /// Closes the last reader too. Harmless twice.
    void CloseConnection();

private:
    Reader Run(const std::string& sql, const Texts& values);
    Reader Delete(const std::string& tableName, const Texts& colNames, const Texts& operations,
                  const Texts& colValues, std::string_view joiner);

    std::shared_ptr<sqlite3> dbConnection;
    /// Weak, so that a reader which the caller drops holds no lock.
    std::weak_ptr<DataReader> dataReader;
};

}  // namespace atlas
