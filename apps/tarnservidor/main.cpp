// tarnservidor: the practice server.
#include <QCoreApplication>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "apps/tarnservidor/end_request.h"
#include "cli/arguments.h"
#include "cli/command_line.h"
#include "practice/commands/query_text.h"
#include "practice/server/fault.h"
#include "practice/server/http_front.h"
#include "practice/server/practice_server.h"
#include "runtime/dates.h"

namespace {

namespace cli = tarn::cli;
using tarn::EndRequest;
using tarn::practice::HttpFront;
using tarn::practice::PracticeOptions;
using tarn::practice::PracticeServer;

constexpr int usualPort = 8610;
constexpr int largestPort = 65535;

struct Arguments {
    std::optional<std::int32_t> port;
    std::string address = "127.0.0.1";
    std::vector<std::string> faultTexts;
    tarn::practice::FaultPlan faults;
    PracticeOptions options;
};

void declareData(cli::CommandLine& line, PracticeOptions& options) {
    line.text("--banco", options.database,
              "arquivo do banco de dados, criado quando não existe, ou banco PostgreSQL: "
              "postgresql://usuário:senha@servidor:porta/banco")
        .called("BANCO");
    line.value("--semente", "número de que saem os dados de um banco novo (usual 1)",
               [&options](const std::string& text) {
                   const auto seed = tarn::practice::wholeNumber(text);
                   if (!seed) {
                       cli::refuseValue("--semente", "um número inteiro, só de algarismos", text);
                   }
                   options.seed = static_cast<std::uint64_t>(*seed);
               })
        .called("N");
    line.value("--codificacao",
               "codificação das respostas: windows-1252 (usual), iso-8859-1 ou utf-8",
               [&options](const std::string& text) {
                   const auto encoding = tarn::practice::encodingByName(text);
                   if (!encoding) {
                       cli::refuseValue("--codificacao", "windows-1252, iso-8859-1 ou utf-8", text);
                   }
                   options.encoding = *encoding;
               })
        .called("NOME");
    line.value("--hoje", "data do servidor, dd/mm/aaaa; sem ela, a de hoje",
               [&options](const std::string& text) {
                   options.today = tarn::parseStrictDate(text);
                   if (!options.today) {
                       cli::refuseValue("--hoje", "uma data dd/mm/aaaa do calendário", text);
                   }
               })
        .called("DATA");
}

void declare(cli::CommandLine& line, Arguments& arguments) {
    line.whole("--porta", arguments.port, 0, largestPort,
               "porta em que serve; 0 escolhe uma livre (usual 8610)");
    line.text("--endereco", arguments.address, "endereço em que serve").called("IP");
    declareData(line, arguments.options);
    line.texts("--falha", arguments.faultTexts,
               "falha de um comando, para treino e testes; pode ser repetida. Falhas: " +
                   tarn::practice::faultNames())
        .called("COMANDO=FALHA");
}

int fail(const std::string& text) {
    std::cerr << "tarnservidor: " << text << '\n';
    return cli::statusUsage;
}

std::string hostOf(const std::string& address) {
    return address.find(':') == std::string::npos ? address : '[' + address + ']';
}

void serveUntilAsked(HttpFront& front, EndRequest& end) {
    std::thread serving([&front] { front.serve(); });
    end.wait();
    front.stop();
    serving.join();
}

int run(const Arguments& arguments, EndRequest& end) {
    PracticeServer server(arguments.options);
    HttpFront front(
        [&server, &arguments](std::string_view query) {
            return tarn::practice::answeredPage(server, arguments.faults, query);
        },
        "text/xml; charset=" + std::string(tarn::practice::encodingName(server.encoding())));
    const int port = front.bind(arguments.address, arguments.port.value_or(usualPort));
    std::cout << "Servindo em http://" << hostOf(arguments.address) << ':' << port
              << tarn::practice::pagePath << '?' << std::endl;
    serveUntilAsked(front, end);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    EndRequest end;
    const QCoreApplication application(argc, argv);
    const cli::Arguments words(argc, argv);
    Arguments arguments;
    cli::CommandLine line("tarnservidor",
                          "Servidor de prática do TarnEmissao: a página do servidor central com "
                          "dados inventados.");
    declare(line, arguments);
    if (const auto done = line.read(words.count(), words.values())) {
        return cli::say(*done);
    }
    for (const std::string& text : arguments.faultTexts) {
        if (const auto wrong = arguments.faults.add(text)) {
            return cli::say(line.wrong(*wrong));
        }
    }
    try {
        return run(arguments, end);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
