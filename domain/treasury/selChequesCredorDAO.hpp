#pragma once
#include <memory>
#include <string>

#include "domain/treasury/SelChequesCredor.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"

class THorseRequest;
class TLibFastReport;
class TRequestContent;
struct TReportParams;

// What one cheque print writes, gathered by the print from its filter, the account, the entity,
// the creditor and the settings.
struct TChequeImpressao {
    std::string credor;      // payee
    std::string banco;       // the bank's clearing code (FEBRABAN)
    std::string banNome;
    std::string cc;          // account number
    std::string descricaoCc;
    std::string agencia;
    std::string cheque;      // cheque number as text
    std::string ref;         // reference, at most 80 characters
    std::string tipo;        // "C" cheque, "CC" and others the counterfoil
    std::string assinatura1, cargo1, assinatura2, cargo2;
    std::string cidade;      // the entity's city
    std::string porta;       // setting "porta": the printer's device or file
    double valor = 0;
    std::string dataTexto;   // the cheque's date as the filter gives it ("dd/mm/yyyy")
    TDateTime data;          // the same as a date (the raw and report layouts)
    int layout = 0;          // setting "imp_cheque_vertical"
};

// The cheques of a bank account (SEL_CHEQUES_CREDOR, for the request's entity and exercise)
// and the cheque layouts of the print.
class TselChequesCredorDAO {
public:
    explicit TselChequesCredorDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // One row per cheque number, creditor and printed mark of the path's account "cocCodigo"
    // from the first day of the month of the query's "dataFinal" up to that date ("O parâmetro
    // Params cocCodigo é obrigatório", "O Query Params dataFinal é obrigatório"), ordered by
    // cheque number, filtered and ordered by the query; paged unless the path holds "/detalhe".
    // nullptr when no row.
    std::shared_ptr<TSelChequesCredorsList> getselChequesCredor(THorseRequest& Req);

    // The chosen cheques of a print request: the cheques of the filter's account "coc1" (-1
    // when not a number) between its "dataInicial" and "dataFinal" whose numbers the filter's
    // "listaCheques" lists (comma-separated), one row per cheque and creditor with the day,
    // month and two-digit year of its date, its total, the account's data and the bank's name,
    // ordered by cheque number. Fails with "Não foi encontrado os parâmetros para a
    // requisição." without a filter. Opened when AOpen holds.
    std::shared_ptr<IDataSet> getChequeReport(TRequestContent& Req, bool AOpen);

    // The report layout: "ChequeAvulso.fr3" for type "C", else "ContraCheque.fr3", with the
    // cheque's variables; the written file goes to AReportParams.response.
    bool getJatoTintaReport(TLibFastReport& objReport, TReportParams& AReportParams,
                            const TChequeImpressao& ACheque);
    // Raw layout A, written to the printer port: bank, payee, city, date and amount commands.
    // Fails with "Erro ao imprimir o cheque.".
    bool getModelo2Report(const TChequeImpressao& ACheque);
    // Raw layout B: payee, city, bank name, amount and date lines. Fails with "Erro ao
    // imprimir cheque.".
    bool getModelo3Report(const TChequeImpressao& ACheque);

    // The two lines of the amount in words on the cheque: the words padded with "*" to 86
    // characters and a line of 102 "*"; words of 85 characters or more are cut after 85, their
    // rest padded to 96 on the second line.
    static void LinhasExtenso(const std::string& AExtenso, std::string& ALinha1,
                              std::string& ALinha2);
    // The amount as the printers take it: digits with "." before two decimals ("1234.56").
    static std::string ValorTexto(double AValor);

private:
    IConnection& FConnection;
};
