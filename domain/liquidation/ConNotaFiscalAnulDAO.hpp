#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The annulled part of one invoice of a liquidation (CON_NOTA_FISCAL_ANUL), under the
// annulment's ID (ID_LIQUIDACAOANUL). Within an annulment an invoice is known by its series and
// number; ID_NOTAFISCAL names the CON_NOTA_FISCAL row, whose object, date and net value the list
// reads.
struct TConNotaFiscalAnul : TModel<TConNotaFiscalAnul> {
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacaoanul = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fliq_numero = kNullInt;
    double Fnota_valor_anul = 0;
    std::string Fnot_numero;
    std::string Fnot_serie;
    // Read with the list only.
    std::string Fnot_objeto;
    double Fvalor_disponivel = 0;
    std::string Fnot_data;
    double Fnot_valor_nota = 0;
    // An integral identifier the front-end sends as a number.
    double Fid_notafiscal = 0;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConNotaFiscalAnul>("TConNotaFiscalAnul");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalAnulsList = TModelListOf<TConNotaFiscalAnul>;
inline constexpr const char* kConNotaFiscalAnulsMember = "ConNotaFiscalAnuls";

// The invoice annulments of the liquidation annulments, on the caller's connection and
// transaction.
class TConNotaFiscalAnulDAO {
public:
    explicit TConNotaFiscalAnulDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The invoice annulments of the request's entity and exercise that the query's keys select
    // ("idLiquidacaoanul"), each with its invoice's object, date, net value and what remains of
    // it (an annulment whose invoice is gone is left out); paged unless the path holds
    // "/detalhe". nullptr when none.
    std::shared_ptr<TConNotaFiscalAnulsList> getNotaFiscalAnul(TRequestRef Req);
    // Writes the invoice annulment, whatever the action, matching annulment number, entity,
    // exercise, commitment, liquidation number, series and number. Sets id.
    TConNotaFiscalAnul& AppendEditRecord(TConNotaFiscalAnul& AConNotaFiscalAnul,
                                         TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the invoice annulments of the annulment with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
