#include "practice/database/database_address.h"

#include <QUrl>
#include <QUrlQuery>

#include "practice/database/database.h"

namespace tarn::practice {
namespace {

QUrl urlOf(const std::string& address) {
    return QUrl(QString::fromStdString(address), QUrl::StrictMode);
}

// Without the password, wherever in the address it is.
std::string withoutPassword(QUrl url) {
    url.setPassword({});
    QUrlQuery query(url);
    query.removeAllQueryItems("password");
    url.setQuery(query.isEmpty() ? QString() : query.query());
    return url.toString().toStdString();
}

std::string taken(QUrlQuery& query, const char* key, const QString& otherwise) {
    const QString value = query.queryItemValue(key, QUrl::FullyDecoded);
    query.removeAllQueryItems(key);
    return (value.isEmpty() ? otherwise : value).toStdString();
}

}  // namespace

bool isServerAddress(const std::string& address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

ServerAddress serverAddress(const std::string& address) {
    const QUrl url = urlOf(address);
    QUrlQuery query(url);
    ServerAddress result;
    result.host = taken(query, "host", url.host(QUrl::FullyDecoded));
    result.user = taken(query, "user", url.userName(QUrl::FullyDecoded));
    result.password = taken(query, "password", url.password(QUrl::FullyDecoded));
    result.port = url.port();
    result.database = url.path(QUrl::FullyDecoded).mid(1).toStdString();
    if (!url.isValid() || result.database.empty() ||
        result.database.find('/') != std::string::npos) {
        throw DatabaseError(
            "O endereço do banco de dados \"" + shownAddress(address) +
            "\" não é válido. Escreva --banco postgresql://usuário:senha@servidor:porta/banco.");
    }
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        result.options +=
            (result.options.empty() ? "" : ";") + key.toStdString() + '=' + value.toStdString();
    }
    return result;
}

std::string shownAddress(const std::string& address) {
    if (!isServerAddress(address)) {
        return address;
    }
    const QUrl url = urlOf(address);
    return url.isValid() ? withoutPassword(url) : "postgresql://...";
}

}  // namespace tarn::practice
