#include "practice/database/database_address.h"

#include <QUrl>
#include <QUrlQuery>

#include "practice/database/database.h"

namespace tarn::practice {
namespace {

QUrl urlOf(const std::string& address) {
    return QUrl(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
}

// Without the password, wherever in the address it is.
std::string withoutPassword(QUrl url) {
    url.setPassword({});
    QUrlQuery query;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
        if (!key.contains(QLatin1StringView("pass"), Qt::CaseInsensitive)) {
            query.addQueryItem(key, value);
        }
    }
    url.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
    return url.toString().toStdString();
}

// A user and a password that a mistyped address has elsewhere than where they belong.
bool mayHoldMore(const QUrl& url) {
    const QString path = url.path(QUrl::FullyDecoded);
    return url.hasFragment() || path.contains(u'@') || path.contains(u':') ||
           !(path.isEmpty() || path.startsWith(u'/'));
}

std::string taken(QUrlQuery& query, const char* key, const QString& otherwise) {
    const QString value = query.queryItemValue(key, QUrl::FullyDecoded);
    query.removeAllQueryItems(key);
    return (value.isEmpty() ? otherwise : value).toStdString();
}

}  // namespace

// Letters' case counts for nothing in a scheme, and what is only nearly an address is one
// that can't be read, not a file's name.
bool isServerAddress(const std::string& address) {
    const QString text = QString::fromStdString(address).trimmed();
    return text.startsWith(QLatin1StringView("postgresql:"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1StringView("postgres:"), Qt::CaseInsensitive);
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
    if (isServerAddress(address)) {
        const QUrl url = urlOf(address);
        return url.isValid() && !mayHoldMore(url) ? withoutPassword(url) : "postgresql://...";
    }
    // Another program's address, taken for a file's name.
    const std::size_t mark = address.find("://");
    return mark == std::string::npos ? address : address.substr(0, mark) + "://...";
}

}  // namespace tarn::practice
