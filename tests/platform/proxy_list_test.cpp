#include "platform/proxy_list.h"

#include <gtest/gtest.h>

namespace tarn::test {
namespace {

constexpr char page[] = "http://notas.tarn.example/Kestomain/TarnEmissao.asp?comando=login";
constexpr char safePage[] = "https://notas.tarn.example:8443/x";

TEST(ProxyList, OneForAll) {
    EXPECT_EQ(proxyFor(page, "proxy.local:3128", ""), "proxy.local:3128");
    EXPECT_EQ(proxyFor(safePage, "proxy.local:3128", ""), "proxy.local:3128");
    EXPECT_EQ(proxyFor(page, "a:1;b:2", ""), "a:1");
    EXPECT_EQ(proxyFor(page, "", ""), "");
}

TEST(ProxyList, OneForEachScheme) {
    constexpr char proxies[] = "ftp=f:21;http=plain:80 HTTPS=safe:443";
    EXPECT_EQ(proxyFor(page, proxies, ""), "plain:80");
    EXPECT_EQ(proxyFor(safePage, proxies, ""), "safe:443");
    EXPECT_EQ(proxyFor(safePage, "http=plain:80", ""), "");
    EXPECT_EQ(proxyFor(safePage, "http=plain:80;socks=s:1080", ""), "socks4a://s:1080");
    EXPECT_EQ(proxyFor(page, "http=http://plain:80", ""), "http://plain:80");
}

TEST(ProxyList, HostsThatAreAskedDirectly) {
    const auto goesDirectly = [](const char* address, const char* bypass) {
        return proxyFor(address, "p:1", bypass).empty();
    };
    EXPECT_TRUE(goesDirectly(page, "notas.tarn.example"));
    EXPECT_TRUE(goesDirectly(page, "outra;*.TARN.example"));
    EXPECT_TRUE(goesDirectly(page, "*notas*exam*"));
    EXPECT_TRUE(goesDirectly(page, "http://*.example"));
    EXPECT_FALSE(goesDirectly(page, "https://*.example"));
    EXPECT_TRUE(goesDirectly(safePage, "*:8443"));
    EXPECT_FALSE(goesDirectly(page, "tarn.example;*.tarn;notas"));
    EXPECT_FALSE(goesDirectly(page, "<local>"));
    EXPECT_TRUE(goesDirectly("http://servidor:8610/x?a=http://b.c/", "x <local>"));
    EXPECT_TRUE(goesDirectly("http://127.0.0.1:8610/x", "127.*"));
    EXPECT_FALSE(goesDirectly("http://[::1]:8610/x", "<local>"));
    EXPECT_TRUE(goesDirectly("http://[::1]:8610/x", "[::1]"));
    EXPECT_TRUE(goesDirectly("http://quem:senha@servidor/x", "servidor"));
}

}  // namespace
}  // namespace tarn::test
