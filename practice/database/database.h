// The server's database over Qt Sql: statements with bound values, rows read by
// position, transactions that undo themselves.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::practice {

// In Portuguese: what was being done and the driver's own words.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value to bind; nothing binds as null.
class Bind {
public:
    Bind(std::nullopt_t) {}  // NOLINT(google-explicit-constructor)
    Bind(int value)
        : value_(static_cast<qlonglong>(value)) {}  // NOLINT(google-explicit-constructor)
    Bind(std::int64_t value)
        : value_(static_cast<qlonglong>(value)) {}  // NOLINT(google-explicit-constructor)
    Bind(QDate date) : value_(date) {}              // NOLINT(google-explicit-constructor)
    Bind(std::string_view text);                    // NOLINT(google-explicit-constructor)
    Bind(const std::string& text)
        : Bind(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    Bind(const char* text);                // a null pointer binds as null
    template <class T>
    Bind(const std::optional<T>& value)
        : Bind(value ? Bind(*value) : Bind(std::nullopt)) {}  // NOLINT(google-explicit-constructor)

    const QVariant& value() const { return value_; }

private:
    QVariant value_;
};

// The rows of a query, read forward. Columns count from 0.
class Rows {
public:
    explicit Rows(QSqlQuery query) : query_(std::move(query)) {}

    bool next() { return query_.next(); }
    bool isNull(int column) const { return query_.value(column).isNull(); }
    std::int64_t integer(int column) const { return query_.value(column).toLongLong(); }
    std::string text(int column) const { return query_.value(column).toString().toStdString(); }
    std::optional<std::string> nullableText(int column) const;
    QDate date(int column) const { return query_.value(column).toDate(); }

private:
    QSqlQuery query_;
};

// What two connections did at the same moment can't both stand: the whole
// transaction was undone, and may be tried again.
class DatabaseConflict : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A connection; to be made, used and destroyed in one thread, while a
// QCoreApplication exists. The address is a file's name, ":memory:" for a database
// of its own that dies with it, or "postgresql://user:password@host:port/name".
class Database {
public:
    explicit Database(const std::string& address);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Rows select(std::string_view sql, const std::vector<Bind>& binds = {});
    int execute(std::string_view sql, const std::vector<Bind>& binds = {});  // rows touched
    void insert(std::string_view table, std::string_view columns, const std::vector<Bind>& values);
    bool hasTable(std::string_view name) const;
    bool isEmpty() const;  // no table at all
    bool isServer() const { return server_; }
    bool isAlive();  // false once the server is gone or has ended the connection

private:
    friend class Transaction;
    friend class InsertBatch;
    struct Pending {
        std::string head;  // of the statement, up to VALUES
        std::size_t width = 0;
        std::vector<Bind> values;
        std::optional<QSqlQuery> oneRow;  // of a file, prepared once
    };
    QSqlQuery prepared(std::string_view sql);
    static void execute(QSqlQuery& query, const std::vector<Bind>& binds);
    void command(const char* sql, const char* what);
    void flush();
    QSqlQuery run(std::string_view sql, const std::vector<Bind>& binds);

    QString name_;
    bool server_ = false;
    bool batching_ = false;
    std::size_t pendingRows_ = 0;
    std::vector<Pending> pending_;  // in the order in which the tables were first named
};

// Many rows one after the other. A file takes each at once through a statement that
// is kept; a server gets them by the hundred, table by table in the order in which
// the tables were first named, and what isn't finished is dropped.
class InsertBatch {
public:
    explicit InsertBatch(Database& database);
    ~InsertBatch();
    InsertBatch(const InsertBatch&) = delete;
    InsertBatch& operator=(const InsertBatch&) = delete;
    void finish();

private:
    Database& database_;
};

// Undone at the end of its life unless committed. In a file the writers stand in
// line from the beginning of the transaction, on a server row by row.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& database_;
    bool open_ = true;
};

}  // namespace tarn::practice
