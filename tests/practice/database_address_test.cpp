#include "practice/database/database_address.h"

#include <gtest/gtest.h>

#include "practice/database/database.h"

namespace tarn::practice::test {
namespace {

std::string errorOf(const std::string& address) {
    try {
        serverAddress(address);
        return "no error";
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

TEST(DatabaseAddress, TellsAServerFromAFile) {
    EXPECT_TRUE(isServerAddress("postgresql://h/d"));
    EXPECT_TRUE(isServerAddress("postgres://h/d"));
    for (const char* server :
         {"POSTGRESQL://h/d", "Postgres://h/d", " postgresql://h/d", "postgresql:h/d"}) {
        EXPECT_TRUE(isServerAddress(server)) << server;
    }
    for (const char* file : {":memory:", "pratica.db", "/tmp/postgresql://x", ""}) {
        EXPECT_FALSE(isServerAddress(file)) << file;
    }
}

TEST(DatabaseAddress, ReadsItsParts) {
    const ServerAddress full = serverAddress("postgresql://ana:s%40nha@banco.example:5433/pratica");
    EXPECT_EQ(full.host, "banco.example");
    EXPECT_EQ(full.port, 5433);
    EXPECT_EQ(full.database, "pratica");
    EXPECT_EQ(full.user, "ana");
    EXPECT_EQ(full.password, "s@nha");
    EXPECT_EQ(full.options, "");
    EXPECT_EQ(serverAddress("POSTGRESQL://Ana:S@h/D").password, "S");
    EXPECT_EQ(serverAddress("POSTGRESQL://Ana:S@h/D").database, "D");
    const ServerAddress least = serverAddress("postgres:///pratica");
    EXPECT_EQ(least.host, "");
    EXPECT_EQ(least.port, -1);
    EXPECT_EQ(least.user, "");
    const ServerAddress socket = serverAddress(
        "postgresql:///pratica?host=/run/pg&user=ana&password=x&sslmode=require&connect_timeout=3");
    EXPECT_EQ(socket.host, "/run/pg");
    EXPECT_EQ(socket.user, "ana");
    EXPECT_EQ(socket.password, "x");
    EXPECT_EQ(socket.options, "sslmode=require;connect_timeout=3");
}

TEST(DatabaseAddress, RefusesOneWithoutADatabase) {
    EXPECT_EQ(errorOf("postgresql://ana:segredo@h"),
              "O endereço do banco de dados \"postgresql://ana@h\" não é válido. Escreva --banco "
              "postgresql://usuário:senha@servidor:porta/banco.");
    for (const char* wrong :
         {"postgresql://", "postgresql://h/", "postgresql://h/a/b", "postgresql://h:x/d"}) {
        EXPECT_NE(errorOf(wrong).find("não é válido"), std::string::npos) << wrong;
    }
}

TEST(DatabaseAddress, IsShownWithoutItsPassword) {
    EXPECT_EQ(shownAddress("postgresql://ana:segredo@h:1/d"), "postgresql://ana@h:1/d");
    EXPECT_EQ(shownAddress("postgresql:///d?user=ana&password=segredo"),
              "postgresql:///d?user=ana");
    EXPECT_EQ(shownAddress("postgresql://h:x/d?password=segredo"), "postgresql://...");
    EXPECT_EQ(shownAddress("pratica.db"), "pratica.db");
    EXPECT_EQ(shownAddress("POSTGRESQL://ana:segredo@h/d?sslmode=require&application_name=a%26b"),
              "postgresql://ana@h/d?sslmode=require&application_name=a%26b");
    for (const char* mistyped :
         {"postgresql:ana:segredo@h/d", "postgresql:/ana:segredo@h/d",
          "postgresql:///ana:segredo@h/d", "POSTGRES:ana:segredo@h/d", " postgresql:ana:segredo@h",
          "postgresql://h/ana:segredo@d", "postgresql://h/d#segredo", "mysql://ana:segredo@h/d",
          "postgresql://ana@h/d?Password=segredo", "postgresql://ana@h/d?sslpassword=segredo",
          "pgsql://ana:segredo@h/d", "xpostgresql://ana:segredo@h/d"}) {
        EXPECT_EQ(shownAddress(mistyped).find("segredo"), std::string::npos) << mistyped;
        EXPECT_EQ(errorOf(mistyped).find("segredo"), std::string::npos) << mistyped;
    }
}

TEST(DatabaseAddress, ThatNoServerAnswersIsAClearError) {
    const std::string address = "postgresql://ana:segredo@127.0.0.1:1/pratica";
    try {
        const Database database(address);
        FAIL() << "something answered at port 1";
    } catch (const DatabaseError& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.find("segredo"), std::string::npos);
        EXPECT_EQ(text.rfind("Não foi possível abrir o banco de dados "
                             "\"postgresql://ana@127.0.0.1:1/pratica\". Confira se o servidor "
                             "PostgreSQL está no ar, o nome do banco, o usuário e a senha em "
                             "--banco: ",
                             0),
                  0U)
            << text;
    }
}

}  // namespace
}  // namespace tarn::practice::test
