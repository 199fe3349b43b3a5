/*
 * Loads the system's SQLite at run time and looks up by name each function the history uses,
 * keeping them as typed pointers. Callers go through these pointers instead of linking to the
 * library, so Open must have returned true before one is called. A failure is told in words
 * through `fault`.
 */
#include "history/SqliteLibrary.h"

#include "platform/system/LibrarySymbol.h"

bool SqliteLibrary::Open(std::string& fault)
{
    void* library = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror forgets its message once read and may return null, so it is called once and the
        // result kept.
        const char* reason = dlerror();
        fault = "the SQLite library cannot be loaded" + (reason ? " (" + std::string(reason) + ")" : std::string());
        return false;
    }
    // The chain stops at the first name not found, leaving the pointers after it null. A library
    // with only some of the functions therefore counts as a failure, and the pointers already
    // filled are not to be relied on.
    const bool complete = LibrarySymbol(library, OpenFile, "sqlite3_open_v2")
                          && LibrarySymbol(library, Close, "sqlite3_close")
                          && LibrarySymbol(library, ErrorMessage, "sqlite3_errmsg")
                          && LibrarySymbol(library, CodeMessage, "sqlite3_errstr")
                          && LibrarySymbol(library, ExtendedResultCodes, "sqlite3_extended_result_codes")
                          && LibrarySymbol(library, BusyTimeout, "sqlite3_busy_timeout")
                          && LibrarySymbol(library, Execute, "sqlite3_exec")
                          && LibrarySymbol(library, Prepare, "sqlite3_prepare_v2")
                          && LibrarySymbol(library, Finalize, "sqlite3_finalize")
                          && LibrarySymbol(library, BindInteger, "sqlite3_bind_int64")
                          && LibrarySymbol(library, BindText, "sqlite3_bind_text")
                          && LibrarySymbol(library, Step, "sqlite3_step")
                          && LibrarySymbol(library, Reset, "sqlite3_reset")
                          && LibrarySymbol(library, ColumnInteger, "sqlite3_column_int64")
                          && LibrarySymbol(library, ColumnReal, "sqlite3_column_double")
                          && LibrarySymbol(library, ColumnType, "sqlite3_column_type")
                          && LibrarySymbol(library, ColumnText, "sqlite3_column_text")
                          && LibrarySymbol(library, ColumnBytes, "sqlite3_column_bytes")
                          && LibrarySymbol(library, LastInsertRowid, "sqlite3_last_insert_rowid");
    if (!complete)
        fault = "the SQLite library lacks a function the game needs";
    return complete;
}
