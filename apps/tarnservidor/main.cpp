// tarnservidor: the practice server.
#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "practice/commands/query_text.h"
#include "practice/server/fault.h"
#include "practice/server/http_front.h"
#include "practice/server/practice_server.h"
#include "runtime/dates.h"

namespace {

using tarn::practice::HttpFront;
using tarn::practice::PracticeOptions;
using tarn::practice::PracticeServer;

constexpr int failure = 1;
constexpr int largestPort = 65535;

struct Arguments {
    std::string portText = "8610";
    std::string seedText = "1";
    int port = 0;
    std::string address = "127.0.0.1";
    std::string encoding = "windows-1252";
    std::string today;
    std::vector<std::string> faultTexts;
    tarn::practice::FaultPlan faults;
    PracticeOptions options;
};

void declare(CLI::App& app, Arguments& arguments) {
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help,--ajuda", "Mostra esta ajuda e termina");
    app.get_formatter()->label("OPTIONS", "OPÇÕES");
    app.get_formatter()->label("Usage", "Uso");
    app.add_option("--porta", arguments.portText, "Porta em que serve; 0 escolhe uma livre")
        ->capture_default_str();
    app.add_option("--endereco", arguments.address, "Endereço em que serve")->capture_default_str();
    app.add_option("--banco", arguments.options.database,
                   "Arquivo do banco de dados, criado quando não existe, ou banco PostgreSQL: "
                   "postgresql://usuário:senha@servidor:porta/banco")
        ->capture_default_str();
    app.add_option("--semente", arguments.seedText, "Número de que saem os dados de um banco novo")
        ->capture_default_str();
    app.add_option("--codificacao", arguments.encoding,
                   "Codificação das respostas: windows-1252, iso-8859-1 ou utf-8")
        ->capture_default_str();
    app.add_option("--hoje", arguments.today, "Data do servidor, dd/mm/aaaa; sem ela, a de hoje");
    app.add_option("--falha", arguments.faultTexts,
                   "COMANDO=FALHA, para treino e testes; pode ser repetida. Falhas: " +
                       tarn::practice::faultNames())
        ->allow_extra_args(false)
        ->take_all();
}

// What the parser can't tell: values that are no encoding, date, port or seed.
std::string completeOptions(Arguments& arguments) {
    const auto encoding = tarn::practice::encodingByName(arguments.encoding);
    if (!encoding) {
        return "A codificação \"" + arguments.encoding +
               "\" não existe. Use windows-1252, iso-8859-1 ou utf-8.";
    }
    arguments.options.encoding = *encoding;
    if (!arguments.today.empty()) {
        arguments.options.today = tarn::parseStrictDate(arguments.today);
        if (!arguments.options.today) {
            return "A data \"" + arguments.today + "\" não existe. Escreva --hoje como dd/mm/aaaa.";
        }
    }
    const auto port = tarn::practice::wholeNumber(arguments.portText);
    if (!port || *port > largestPort) {
        return "A porta \"" + arguments.portText +
               "\" não existe. Escolha de 0 a 65535 com --porta.";
    }
    arguments.port = static_cast<int>(*port);
    const auto seed = tarn::practice::wholeNumber(arguments.seedText);
    if (!seed) {
        return "A semente \"" + arguments.seedText +
               "\" não é um número inteiro. Escreva só algarismos em --semente.";
    }
    arguments.options.seed = static_cast<std::uint64_t>(*seed);
    for (const std::string& text : arguments.faultTexts) {
        if (const auto wrong = arguments.faults.add(text)) {
            return *wrong;
        }
    }
    return {};
}

int fail(const std::string& text) {
    std::cerr << "tarnservidor: " << text << '\n';
    return failure;
}

std::string whyNotParsed(const CLI::App& app, const CLI::ParseError& error) {
    const std::string help = " Veja as opções com --ajuda.";
    if (const std::vector<std::string> unknown = app.remaining(); !unknown.empty()) {
        return "A opção \"" + unknown.front() + "\" não existe." + help;
    }
    const std::string what = error.what();
    return "Falta o valor da opção " + what.substr(0, what.find(':')) + '.' + help;
}

std::string hostOf(const std::string& address) {
    return address.find(':') == std::string::npos ? address : '[' + address + ']';
}

sigset_t endingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    return ending;
}

void serveUntilSignal(HttpFront& front) {
    std::thread serving([&front] { front.serve(); });
    const sigset_t ending = endingSignals();
    int received = 0;
    sigwait(&ending, &received);
    front.stop();
    serving.join();
}

int run(const Arguments& arguments) {
    PracticeServer server(arguments.options);
    HttpFront front(
        [&server, &arguments](std::string_view query) {
            return tarn::practice::answeredPage(server, arguments.faults, query);
        },
        "text/xml; charset=" + std::string(tarn::practice::encodingName(server.encoding())));
    const int port = front.bind(arguments.address, arguments.port);
    std::cout << "Servindo em http://" << hostOf(arguments.address) << ':' << port
              << tarn::practice::pagePath << '?' << std::endl;
    serveUntilSignal(front);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Blocked before any thread begins, so that all inherit it and only the
    // waiting one takes them.
    const sigset_t ending = endingSignals();
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    const QCoreApplication application(argc, argv);
    Arguments arguments;
    CLI::App app(
        "Servidor de prática do TarnEmissao: a página do servidor central com dados "
        "inventados.",
        "tarnservidor");
    declare(app, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        return fail(whyNotParsed(app, error));
    }
    if (const std::string wrong = completeOptions(arguments); !wrong.empty()) {
        return fail(wrong);
    }
    try {
        return run(arguments);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
