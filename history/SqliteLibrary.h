#pragma once

#include <sqlite3.h>

#include <string>

// SQLite, opened when a program first opens a history rather than at its start: a game keeps
// none of it resident until its first game ends or its progress is shown.
struct SqliteLibrary {
    decltype(&sqlite3_open_v2) OpenFile = nullptr;
    decltype(&sqlite3_close) Close = nullptr;
    decltype(&sqlite3_errmsg) ErrorMessage = nullptr;
    decltype(&sqlite3_errstr) CodeMessage = nullptr;
    decltype(&sqlite3_extended_result_codes) ExtendedResultCodes = nullptr;
    decltype(&sqlite3_busy_timeout) BusyTimeout = nullptr;
    decltype(&sqlite3_exec) Execute = nullptr;
    decltype(&sqlite3_prepare_v2) Prepare = nullptr;
    decltype(&sqlite3_finalize) Finalize = nullptr;
    decltype(&sqlite3_bind_int64) BindInteger = nullptr;
    decltype(&sqlite3_bind_text) BindText = nullptr;
    decltype(&sqlite3_step) Step = nullptr;
    decltype(&sqlite3_reset) Reset = nullptr;
    decltype(&sqlite3_column_int64) ColumnInteger = nullptr;
    decltype(&sqlite3_column_double) ColumnReal = nullptr;
    decltype(&sqlite3_column_type) ColumnType = nullptr;
    decltype(&sqlite3_column_text) ColumnText = nullptr;
    decltype(&sqlite3_column_bytes) ColumnBytes = nullptr;
    decltype(&sqlite3_last_insert_rowid) LastInsertRowid = nullptr;

    // Finds every function, or fails with the reason in `fault`.
    bool Open(std::string& fault);
};
