/*
 * Runs SQLiteHelper through one small table: create, insert, update, delete, select, and a raw
 * query at the end. The steps build on each other, since the later conditions match rows that the
 * earlier steps wrote.
 */
#include "shell/database/sqlite_demo.h"

#include "shell/database/sqlite_helper.h"
#include "shell/files/file_helpers.h"

namespace atlas {

void SQLiteDemo::Start() {
    const engine::Path file = engine::Folders::Current().cache / "demo.db";
    Utility::EnsureDirectory(file.parent_path());
    // A table left from an earlier start would make CREATE TABLE fail. A missing file is no error
    // here.
    std::filesystem::remove(file);
    SQLiteHelper sql("data source=" + file.string());

    const std::string table = "table1";
    sql.CreateTable(table, {"ID", "Name", "Age", "Email"}, {"INTEGER", "TEXT", "INTEGER", "TEXT"});
    sql.InsertValues(table, {"1", "林青", "22", "lin@example.org"});
    sql.InsertValues(table, {"2", "何远", "25", "he@example.org"});
    sql.UpdateValues(table, {"Name"}, {"Lin Qing"}, "Name", "=", "林青");
    for (int id = 3; id <= 5; ++id) {
        sql.InsertValues(table,
                         {std::to_string(id), "苏木", std::to_string(22 + id), "su@example.org"});
    }
    // Rows 3, 4 and 5 have the ages 25, 26 and 27, so only row 4 goes.
    sql.DeleteValuesAND(table, {"Name", "Age"}, {"=", "="}, {"苏木", "26"});

    const auto log = [](const SQLiteHelper::Reader& rows, const SQLiteHelper::Texts& columns) {
        while (rows->Read()) {
            for (const std::string& column : columns)
                engine::LogInfo("{}", rows->GetString(column));
        }
    };
    log(sql.ReadFullTable(table), {"ID", "Name", "Age", "Email"});
    // Row 1 is 22 and falls out, which leaves rows 2, 3 and 5. The column in the condition need
    // not be among those selected.
    log(sql.ReadTable(table, {"ID", "Name"}, {"Age"}, {">="}, {"25"}), {"ID", "Name"});

    sql.ExecuteQuery("DELETE FROM table1 WHERE Name = '苏木'");
    sql.CloseConnection();
}

}  // namespace atlas
