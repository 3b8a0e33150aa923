/*
 * Reads a bank account's cheques through the procedure SEL_CHEQUES_CREDOR and writes a single
 * cheque in one of three layouts. The two queries bind their values by name and group the
 * procedure's rows into totals per cheque and creditor. The raw layouts build a list of escape
 * commands that one shared writer sends to a port or file, after the configured name has been
 * resolved and checked. The report layout instead hands named variables to a template. The print
 * methods keep no state between calls: they take what they write from the TChequeImpressao they
 * are given, which the caller must have filled.
 */
#include "domain/treasury/selChequesCredorDAO.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/AllowedDevices.hpp"
#include "framework/Ascii.hpp"
#include "framework/Charset.hpp"
#include "framework/Extenso.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace selChequesCredorDAODetail {

namespace db = TLibFunctionsDatabase;
namespace fs = std::filesystem;

// Opens each command of both raw layouts.
constexpr char kEsc = '\x1B';
// One text per raw layout; it is passed down as AFailure, so the shared helpers fail with the
// message of the layout that called them.
constexpr const char* kFalhaModeloA = "Erro ao imprimir o cheque.";
constexpr const char* kFalhaModeloB = "Erro ao imprimir cheque.";

// A missing name and a blank value are refused alike, with the message of the caller.
std::string Required(const std::map<std::string, std::string>& AValues, const std::string& AName,
                     const char* AMissing) {
    const auto it = AValues.find(AName);
    const std::string value = it == AValues.end() ? std::string() : TAscii::Trim(it->second);
    if (value.empty())
        throw std::invalid_argument(AMissing);
    return value;
}

// The characters of a UTF-8 text, one element each.
std::vector<std::string> Characters(const std::string& AText) {
    // Lengths and cuts are counted on these elements rather than on bytes, so an accented letter
    // takes one place in a cheque line.
    std::vector<std::string> characters;
    for (size_t at = 0; at < AText.size();) {
        const size_t length = TCharset::NextCodePoint(AText, at).Length;
        characters.push_back(AText.substr(at, length));
        at += length;
    }
    return characters;
}

// Takes the range from AFrom up to but not including ATo, clipped at the end of the text: for
// "abc", 1 and 9 give "bc".
std::string Join(const std::vector<std::string>& ACharacters, size_t AFrom, size_t ATo) {
    std::string text;
    for (size_t i = AFrom; i < ATo && i < ACharacters.size(); ++i) text += ACharacters[i];
    return text;
}

// AText followed by "*" up to ALength characters (unchanged when already that long).
std::string Asterisks(const std::string& AText, size_t ALength) {
    const size_t length = Characters(AText).size();
    // The comparison must come first, because ALength - length is unsigned and would wrap to a
    // huge count for a longer text. "um " with a length of 6 becomes "um ***".
    return length >= ALength ? AText : AText + std::string(ALength - length, '*');
}

// The file or device the raw layouts write to. The file is truncated and the server may open
// any device, so a character device or a FIFO is opened as named only when the installation's
// list allows it (TAllowedDevices, "DispositivosImpressoraCheque"; refused naming the setting
// otherwise); anything else is a file inside "Files/cheques" of the program's folder (a
// relative name is taken there) and a name that resolves outside it ("..", a link) is refused
// with AFailure.
fs::path PortaImpressora(const std::string& APorta, const char* AFailure) {
    const std::string name = TAscii::Trim(APorta);
    if (name.empty())
        throw std::runtime_error(AFailure);
    // With an error code, a name that cannot be examined does not throw here; it goes on to the
    // file branch, as a file that does not exist yet must.
    std::error_code error;
    // status follows links, so a link to a device is treated as the device. Block devices and
    // sockets need the list's permission too.
    const fs::file_status status = fs::status(name, error);
    if (!error && (fs::is_character_file(status) || fs::is_fifo(status) ||
                   fs::is_block_file(status) || fs::is_socket(status))) {
        if (!TAllowedDevices::Allowed(name, Settings().ChequePrinterDevices))
            throw std::runtime_error(TAllowedDevices::Refusal(name));
        return name;
    }
    // The folder is resolved in the same way as the candidate, since the comparison below needs
    // both with their links followed.
    const fs::path folder = fs::weakly_canonical(TLibFastReport::PastaArquivos("cheques"));
    fs::path candidate(name);
    if (candidate.is_relative())
        candidate = folder / candidate;
    // The weak form accepts a path whose last parts do not exist, so a new file can be named.
    const fs::path resolved = fs::weakly_canonical(candidate, error);
    if (error)
        throw std::runtime_error(AFailure);
    // Compares whole path components, not text, so a sibling folder "cheques2" does not pass for
    // "cheques". For the folder "/app/Files/cheques", the name "../x.txt" resolves to
    // "/app/Files/x.txt" and differs at "cheques".
    const auto [inFolder, inResolved] =
        std::mismatch(folder.begin(), folder.end(), resolved.begin(), resolved.end());
    // The first test refuses paths that leave the folder, the second the folder itself, which is
    // no file to write.
    if (inFolder != folder.end() || inResolved == resolved.end())
        throw std::runtime_error(AFailure);
    return resolved;
}

// Writes the commands one after the other, each flushed, then closes the port; any failure to
// open or write fails with AFailure.
void Escreve(const std::string& APorta, const std::vector<std::string>& ACommands,
             const char* AFailure) {
    // Binary mode keeps the line ends and high bytes as built. Truncating means that a regular
    // file holds just the latest cheque.
    std::ofstream port(PortaImpressora(APorta, AFailure),
                       std::ios::out | std::ios::binary | std::ios::trunc);
    if (!port.is_open())
        throw std::runtime_error(AFailure);
    for (const std::string& command : ACommands) {
        port.write(command.data(), static_cast<std::streamsize>(command.size()));
        // Flushing each command lets a write error show at the command that caused it; the ones
        // before it have already been handed over.
        port.flush();
        if (!port)
            throw std::runtime_error(AFailure);
    }
    // Closed explicitly because the destructor would hide an error raised while closing.
    port.close();
    if (port.fail())
        throw std::runtime_error(AFailure);
}

std::string Cp1252(const std::string& AText) { return TCharset::Utf8ToCp1252(AText); }

}  // namespace selChequesCredorDAODetail

std::shared_ptr<TSelChequesCredorsList> TselChequesCredorDAO::getselChequesCredor(
    THorseRequest& Req) {
    using namespace selChequesCredorDAODetail;
    const int conta = TStrictNumber::ToIntOrRaise(
        Required(Req.Params, "cocCodigo", "O parâmetro Params cocCodigo é obrigatório"));
    const TDateTime final = StrToDateOnly(
        Required(Req.Query, "dataFinal", "O Query Params dataFinal é obrigatório"));
    // Decoded to find the first day of the month: a dataFinal of 17/05/2024 lists from 01/05/2024
    // to 17/05/2024.
    const TDateTime::TParts parts = final.Decode();
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    // These names must match the ":SCC_" marks in the SQL below.
    values.Set("SCC_COC", conta);
    values.Set("SCC_ENT", dados.entidade);
    values.Set("SCC_EXE", dados.exercicio);
    values.Set("SCC_INICIO", TDateTime::Encode(parts.Year, parts.Month, 1));
    values.Set("SCC_FIM", final);
    // Grouping merges the procedure's rows: two of 100.00 and 50.00 for the same cheque, creditor
    // and printed mark become one of 150.00 with the later date.
    const std::string source =
        " SELECT CCL_NUMERO_CHEQUE, CRE_CODIGO, CREDOR, IMPRESSO, CODCONTA, MAX(ENTROU) ENTROU,"
        " MAX(CCL_DATA) AS CCL_DATA, MAX(referencia) AS referencia,"
        " SUM(CCL_VALOR) AS CCL_VALOR"
        " FROM SEL_CHEQUES_CREDOR(:SCC_COC, :SCC_ENT, :SCC_EXE, :SCC_INICIO, :SCC_FIM)"
        " GROUP BY CCL_NUMERO_CHEQUE, CRE_CODIGO, CREDOR, IMPRESSO, CODCONTA";
    // The route's path decides the paging, so both listings share this method.
    const bool detail = TTreasuryRequest::PathHas(TTreasuryRequest::PathOf(Req), "/detalhe");
    return TTreasuryRequest::OpenList<TSelChequesCredor>(FConnection, Req, source, values, detail,
                                                         kSelChequesCredorsMember,
                                                         " ORDER BY CCL_NUMERO_CHEQUE");
}

void TselChequesCredorDAO::LinhasExtenso(const std::string& AExtenso, std::string& ALinha1,
                                         std::string& ALinha2) {
    using namespace selChequesCredorDAODetail;
    const std::vector<std::string> words = Characters(AExtenso);
    // The limit leaves room for the space and at least one "*": 84 characters and the space make
    // 85, padded to 86. The vector holds single characters, not words.
    if (words.size() < 85) {
        ALinha1 = Asterisks(AExtenso + " ", 86);
        ALinha2 = std::string(102, '*');
        return;
    }
    ALinha1 = Join(words, 0, 85);
    // For a text of 100 characters the first line takes 85 and the second the other 15, a space
    // and 80 "*", 96 in all.
    ALinha2 = Asterisks(Join(words, 85, words.size()) + " ", 96);
}

std::string TselChequesCredorDAO::ValorTexto(double AValor) {
    char text[64];
    // snprintf takes the decimal mark from the process's C locale, which is "." in the default
    // one; the printer service and the raw layouts receive this text.
    std::snprintf(text, sizeof text, "%.2f", AValor);
    return text;
}

std::shared_ptr<IDataSet> TselChequesCredorDAO::getChequeReport(TRequestContent& Req, bool AOpen) {
    const auto filter = JsonStringToModel<TFilterReport>(Req.body);
    if (!filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Each listed number is a bound value; an empty list chooses no cheque.
    std::vector<int> numeros;
    std::string marcas;
    std::stringstream lista(filter->ListaCheques);
    // Blank parts are skipped and a part that is no number raises. "12, ,15" gives the numbers 12
    // and 15 and the marks ":SCR_N1, :SCR_N2".
    for (std::string part; std::getline(lista, part, ',');) {
        part = TAscii::Trim(part);
        if (part.empty())
            continue;
        numeros.push_back(TStrictNumber::ToIntOrRaise(part));
        // The number is already in the list here, so the marks count from 1, as the binding loop
        // below does with i + 1.
        marcas += std::string(marcas.empty() ? "" : ", ") + ":SCR_N" + std::to_string(numeros.size());
    }
    // The inner query totals each cheque and the outer one splits its date; characters 3 and 4 of
    // the year 2024 give "24". The inner joins drop cheques whose account or bank has no row. An
    // empty list becomes "1 = 0", since "IN ()" is not valid SQL.
    auto data = FConnection.GetDataSet(
        " SELECT CCL_NUMERO_CHEQUE, CREDOR, CCL_DATA, EXTRACT(DAY FROM CCL_DATA) DIA,"
        " EXTRACT(MONTH FROM CCL_DATA) MES,"
        " CAST(SUBSTRING(EXTRACT(YEAR FROM CCL_DATA) FROM 3 FOR 2) AS VARCHAR(2)) ANO, CCL_VALOR,"
        " COC_CONTA, COC_DESCRICAO, COC_ASSINATURA1, COC_CARGO1, COC_ASSINATURA2, COC_CARGO2,"
        " BAN_NOME FROM ("
        " SELECT S.CCL_NUMERO_CHEQUE, S.CREDOR, MAX(S.CCL_DATA) AS CCL_DATA,"
        " COALESCE(SUM(S.CCL_VALOR), 0) AS CCL_VALOR, C.COC_CONTA, C.COC_DESCRICAO,"
        " C.COC_ASSINATURA1, C.COC_CARGO1, C.COC_ASSINATURA2, C.COC_CARGO2, B.BAN_NOME"
        " FROM SEL_CHEQUES_CREDOR(:SCR_COC, :SCR_ENT, :SCR_EXE, :SCR_INICIO, :SCR_FIM) S"
        " INNER JOIN CON_CONTA_CORRENTE C ON S.CODCONTA = C.COC_CODIGO"
        " INNER JOIN CON_BANCO B ON C.BAN_CODIGO = B.BAN_CODIGO"
        " GROUP BY S.CCL_NUMERO_CHEQUE, S.CREDOR, C.COC_CONTA, C.COC_DESCRICAO,"
        " C.COC_ASSINATURA1, C.COC_CARGO1, C.COC_ASSINATURA2, C.COC_CARGO2, B.BAN_NOME) T"
        " WHERE " + (numeros.empty() ? std::string("1 = 0") : "CCL_NUMERO_CHEQUE IN (" + marcas + ")") +
        " ORDER BY CCL_NUMERO_CHEQUE",
        false);
    data->addParameter("SCR_COC", TStrictNumber::ToIntDef(filter->coc1, -1))
        .addParameter("SCR_ENT", dados.entidade)
        .addParameter("SCR_EXE", dados.exercicio)
        .addParameter("SCR_INICIO", StrToDateOnly(filter->data_inicial))
        .addParameter("SCR_FIM", StrToDateOnly(filter->data_final));
    for (size_t i = 0; i < numeros.size(); ++i)
        data->addParameter("SCR_N" + std::to_string(i + 1), numeros[i]);
    // When not opened, the data set is returned with its parameters bound, ready for the caller to
    // open.
    if (AOpen)
        data->open();
    return data;
}

bool TselChequesCredorDAO::getJatoTintaReport(TLibFastReport& objReport,
                                              TReportParams& AReportParams,
                                              const TChequeImpressao& ACheque) {
    const TChequeImpressao& c = ACheque;
    // The lambda keeps a reference to ACheque, so Run has to call it before this method returns.
    TReportPrint::Run(objReport, AReportParams, [&c](TReportPrint::TContext& AContext) {
        const std::string extenso = TLibFunctions::ValorExtenso(c.valor);
        std::string linha1;
        std::string linha2;
        LinhasExtenso(extenso, linha1, linha2);
        const TDateTime::TParts data = c.data.Decode();
        // These names are the contract with the templates, so renaming one means changing the
        // templates as well. The amount goes out both as a number and in words, whole and split in
        // two lines.
        const std::pair<const char*, TFieldValue> variables[] = {
            {"path", "Financeiro"},
            {"title_relatorio", "Cheque"},
            {"valorextenso1", linha1},
            {"valorextenso2", linha2},
            {"dia", data.Day},
            {"mes", MonthName(data.Month)},
            {"ano", data.Year},
            {"VALOR", c.valor},
            {"CREDOR", c.credor},
            {"CHEQUE", c.cheque},
            {"BANCO", c.banco},
            {"CC", c.cc},
            {"DESCRICAO_CC", c.descricaoCc},
            {"REF", c.ref},
            {"EXTENSOCHEQUE", extenso},
            {"ASSINATURA1", c.assinatura1},
            {"cargo1", c.cargo1},
            {"assinatura2", c.assinatura2},
            {"cargo2", c.cargo2},
            {"LAYOUT_CHEQUE", c.layout},
        };
        for (const auto& [name, value] : variables) AContext.Report.addVariable(name, value);
        return std::string(c.tipo == "C" ? "ChequeAvulso.fr3" : "ContraCheque.fr3");
    });
    return true;
}

bool TselChequesCredorDAO::getModelo2Report(const TChequeImpressao& ACheque) {
    using namespace selChequesCredorDAODetail;
    const TChequeImpressao& c = ACheque;
    const std::string esc(1, kEsc);
    // "$" ends the payee, city and amount; the bank code and the eight-digit date go without it.
    // An amount of 1234.5 is padded to "00000001234.50". Text is converted to Windows-1252 before
    // the command is joined.
    Escreve(c.porta,
            {esc + "B" + Cp1252(c.banco),
             esc + "F" + Cp1252(TLibFunctions::RemoveCaracterNome(c.credor)) + "$",
             esc + "C" + Cp1252(TLibFunctions::RemoveCaracterNome(c.cidade)) + "$",
             esc + "D" + FormatDateTime("ddmmyyyy", c.data),
             esc + "V" + TLibFunctions::LPad(ValorTexto(c.valor), 14, '0') + "$"},
            kFalhaModeloA);
    // The pause comes after the port is closed and holds the calling thread, so the caller marks
    // the cheque only afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return true;
}

bool TselChequesCredorDAO::getModelo3Report(const TChequeImpressao& ACheque) {
    using namespace selChequesCredorDAODetail;
    const TChequeImpressao& c = ACheque;
    const auto line = [](char ACode, const std::string& AText) {
        // The braces build a string of two characters, escape and code; parentheses would mean a
        // count and a character.
        return std::string{kEsc, ACode} + AText + "\r\n";
    };
    // The codes are raw bytes added after the text conversion, so they reach the port unchanged.
    // The final command has neither text nor line end.
    Escreve(c.porta,
            {line('\xA0', Cp1252(c.credor)), line('\xA1', Cp1252(c.cidade)),
             line('\xA2', Cp1252(c.banNome)), line('\xA3', ValorTexto(c.valor)),
             line('\xA4', FormatDateTime("ddmmyyyy", c.data)), std::string{kEsc, '\xB0'}},
            kFalhaModeloB);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return true;
}
