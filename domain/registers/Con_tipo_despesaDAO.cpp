#include "domain/registers/Con_tipo_despesaDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Numbering.hpp"
#include "framework/ReferenceCheck.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace Con_tipo_despesaDAODetail {

const char* const kSelect =
    "SELECT TDES_CODIGO, TDES_DESCRICAO, USUARIO, DATAMOD FROM CON_TIPO_DESPESA";

}  // namespace Con_tipo_despesaDAODetail

std::shared_ptr<TConTipoDespesasList> TConTipoDespesaDAO::getConTipoDespesa(TRequestRef Req) {
    return TRegisterListRead::Read<TConTipoDespesa>(
        Req, FConnection, Con_tipo_despesaDAODetail::kSelect, kConTipoDespesasMember,
        TRegisterListRead::TListPaging::UnpagedOnDetail);
}

std::shared_ptr<TConTipoDespesasList> TConTipoDespesaDAO::getConTipoDespesa(
    TRequestRef Req, const TQueryDict& AFilter) {
    return TRegisterListRead::Read<TConTipoDespesa>(
        Req, AFilter, FConnection, Con_tipo_despesaDAODetail::kSelect, kConTipoDespesasMember,
        TRegisterListRead::TListPaging::UnpagedOnDetail);
}

TConTipoDespesa& TConTipoDespesaDAO::AppendEditRecord(TConTipoDespesa& AConTipoDespesa,
                                                      TTipoAcaoGravar ATipoAcaoGravar,
                                                      TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // The description is stored as received; one of blanks only is null (the save's rule
    // refuses it before).
    const TFieldValue description = TCreditorValues::Text(AConTipoDespesa.Ftdes_descricao).IsNull()
                                        ? TFieldValue()
                                        : TFieldValue(AConTipoDespesa.Ftdes_descricao);
    const auto store = [&](const std::string& ASql, int ACode) {
        FConnection.ExecuteSql(ASql,
                               {ACode, description, TCreditorValues::NoneAtZero(dados.idusuario)});
    };
    const std::string columns = "TDES_CODIGO, TDES_DESCRICAO, USUARIO, DATAMOD";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so a new type never overwrites another.
        AConTipoDespesa.Ftdes_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_TIPO_DESPESA", "TDES_CODIGO", [&](int ACode) {
                store(
                    "INSERT INTO CON_TIPO_DESPESA (" + columns + ") VALUES (?, ?, ?, CURRENT_DATE)",
                    ACode);
            });
    } else {
        store("UPDATE OR INSERT INTO CON_TIPO_DESPESA (" + columns +
                  ") VALUES (?, ?, ?, CURRENT_DATE) MATCHING (TDES_CODIGO)",
              AConTipoDespesa.Ftdes_codigo);
    }
    return AConTipoDespesa;
}

bool TConTipoDespesaDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_TIPO_DESPESA WHERE TDES_CODIGO = ?", {Aid}) >
           0;
}

TReturnError TConTipoDespesaDAO::VerificaExclusao(int Aid) {
    return TReferenceCheck::Check(
        FConnection,
        {{"SELECT FIRST 1 ENT_CODIGO FROM CON_EMPENHO WHERE TDESP_CODIGO = :ID",
          "O sistema não pode permitir a exclusão do registro porque está associado a um "
          "Empenho."},
         {"SELECT FIRST 1 ENT_CODIGO FROM CON_EMPENHO_RESTOS WHERE TDESP_CODIGO = :ID",
          "O sistema não pode permitir a exclusão do registro porque está associado a um "
          "Empenho de Resto."}},
        Aid, "undefined", TReferenceCheck::TOnFailure::OnlyTheFailure);
}
