#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

// The annulled part of one invoice of a liquidation (CON_NOTA_FISCAL_ANUL), under the
// annulment's ID (ID_LIQUIDACAOANUL). Within an annulment an invoice is known by its series and
// number; ID_NOTAFISCAL names the CON_NOTA_FISCAL row, whose object, date and net value the list
// reads.
struct TConNotaFiscalAnul : TChildRows::TRow<TConNotaFiscalAnul> {
    static constexpr const char* kClassName = "TConNotaFiscalAnul";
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

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConNotaFiscalAnul;
        using W = TEmpWrite;
        return {EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs), EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", W::AsIs),
                EmpField(&T::Flanu_codigo, "lanu_codigo", W::AsIs),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fnota_valor_anul, "nota_valor_anul", W::Amount),
                EmpField(&T::Fnot_numero, "not_numero", W::Text),
                EmpField(&T::Fnot_serie, "not_serie", W::Text),
                EmpField(&T::Fnot_objeto, "not_objeto", W::ReadOnly),
                EmpField(&T::Fvalor_disponivel, "valor_disponivel", W::ReadOnly),
                EmpField(&T::Fnot_data, "not_data", W::ReadOnly),
                EmpField(&T::Fnot_valor_nota, "not_valor_nota", W::ReadOnly),
                // Written by the DAO as the whole number it holds.
                EmpField(&T::Fid_notafiscal, "id_notafiscal", "idnotafiscal", W::ReadOnly)};
    }
};

// The invoice annulments of the request's entity and exercise that the query's keys select
// ("idLiquidacaoanul"), each with its invoice's object, date, net value and what remains of it
// (an annulment whose invoice is gone is left out); paged unless the path holds "/detalhe". A
// write, whatever the action, matches annulment number, entity, exercise, commitment,
// liquidation number, series and number; DeleteRecordById deletes those of the annulment with
// that ID.
inline const TChildRows::TTable kConNotaFiscalAnulRows{
    .Name = "CON_NOTA_FISCAL_ANUL",
    .Member = "conNotaFiscalAnuls",
    .List =
        "SELECT L.LANU_CODIGO, L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.LIQ_NUMERO,"
        " L.NOT_SERIE, L.NOT_NUMERO, L.NOTA_VALOR_ANUL, L.ID_LIQUIDACAOANUL, L.ID_NOTAFISCAL,"
        " NF.NOT_OBJETO, NF.NOT_DATA, COALESCE(NF.NOT_VALOR_LIQUIDO, 0) AS NOT_VALOR_NOTA,"
        " COALESCE(NF.NOT_VALOR_LIQUIDO, 0) - COALESCE(L.NOTA_VALOR_ANUL, 0) AS"
        " VALOR_DISPONIVEL, L.ID FROM CON_NOTA_FISCAL_ANUL L"
        " JOIN CON_NOTA_FISCAL NF ON (L.ID_NOTAFISCAL = NF.ID)"
        " WHERE L.EXE_ANO = :ROWS_EXE AND L.ENT_CODIGO = :ROWS_ENT",
    .Entity = "ROWS_ENT",
    .Exercise = "ROWS_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching =
        "LANU_CODIGO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO",
    .ById = "ID_LIQUIDACAOANUL"};

// The invoice annulments of the liquidation annulments, on the caller's connection and
// transaction.
class TConNotaFiscalAnulDAO : public TChildRows::TDAO<TConNotaFiscalAnul> {
public:
    explicit TConNotaFiscalAnulDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConNotaFiscalAnulRows) {}

    // Writes the invoice annulment, whatever the action, with its invoice's ID. Sets id.
    TConNotaFiscalAnul& AppendEditRecord(TConNotaFiscalAnul& m, TTipoAcaoGravar) {
        TEmpRecords::TWrite write = Prepare(m, 0);
        write.Names.push_back("ID_NOTAFISCAL");
        write.Marks.push_back(":ID_NOTAFISCAL");
        write.Set("ID_NOTAFISCAL",
                  m.Fid_notafiscal >= 1
                      ? TFieldValue(static_cast<int>(std::llround(m.Fid_notafiscal)))
                      : TFieldValue());
        return Upsert(m, write);
    }
};
