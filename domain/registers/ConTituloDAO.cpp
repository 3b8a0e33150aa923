#include "domain/registers/ConTituloDAO.hpp"

#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Numbering.hpp"
#include "framework/ReferenceCheck.hpp"

namespace ConTituloDAODetail {

// Kind "1" (compared as text, so that any other value lists as a security) is a treasury bill.
constexpr const char* kSelect =
    "SELECT T.TIT_NUMINICIAL, T.TIT_NUMFINAL, T.TIT_DATAEMISSAO, T.TIT_TIPO, T.TIT_VALOR,"
    " T.TIT_PRAZORESGATE,"
    " CAST(TRIM(IIF(TRIM(T.TIT_TIPO) = '1', '1-Letra do Tesouro Municipal',"
    " '2-Título da Dívida Pública')) AS VARCHAR(40)) AS TIT_TIPO_DESCRICAO"
    " FROM CON_TITULO T";

constexpr const char* kColumns =
    "TIT_NUMINICIAL, TIT_NUMFINAL, TIT_DATAEMISSAO, TIT_TIPO, TIT_VALOR, TIT_PRAZORESGATE";

std::vector<TFieldValue> Values(const TConTitulo& ATitulo, int ANumber) {
    return {ANumber,
            TCreditorValues::NoneAtZero(ATitulo.Ftit_numfinal),
            TCreditorValues::Date(ATitulo.Ftit_dataemissao),
            TCreditorValues::Text(ATitulo.Ftit_tipo),
            ATitulo.Ftit_valor == 0 ? TFieldValue() : TFieldValue(ATitulo.Ftit_valor),
            TCreditorValues::Date(ATitulo.Ftit_prazoresgate)};
}

}  // namespace ConTituloDAODetail

std::shared_ptr<TConTitulosList> TConTituloDAO::getConTitulo(TRequestRef Req) {
    return getConTitulo(Req, RequestQuery(Req));
}

std::shared_ptr<TConTitulosList> TConTituloDAO::getConTitulo(TRequestRef Req,
                                                             const TQueryDict& AFilter) {
    return TRegisterListRead::Read<TConTitulo>(Req, AFilter, FConnection,
                                               ConTituloDAODetail::kSelect, kConTitulosMember,
                                               TRegisterListRead::TListPaging::UnpagedOnDetail);
}

TConTitulo& TConTituloDAO::AppendEditRecord(TConTitulo& AConTitulo,
                                            TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConTituloDAODetail;
    const std::string marks = "?, ?, ?, ?, ?, ?";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a number a concurrent insert took meanwhile, and the
        // next one is tried, so a new title never overwrites another.
        AConTitulo.Ftit_numinicial = TNumbering::InsertWithNextNumber(
            FConnection, "CON_TITULO", "TIT_NUMINICIAL", [&](int ANumber) {
                FConnection.ExecuteSql(std::string("INSERT INTO CON_TITULO (") + kColumns +
                                           ") VALUES (" + marks + ")",
                                       Values(AConTitulo, ANumber));
            });
    } else {
        FConnection.ExecuteSql(std::string("UPDATE OR INSERT INTO CON_TITULO (") + kColumns +
                                   ") VALUES (" + marks + ") MATCHING (TIT_NUMINICIAL)",
                               Values(AConTitulo, AConTitulo.Ftit_numinicial));
    }
    return AConTitulo;
}

bool TConTituloDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_TITULO WHERE TIT_NUMINICIAL = ?", {Aid}) > 0;
}

TReturnError TConTituloDAO::VerificaExclusaoTitulo(int Aid) {
    return TReferenceCheck::Check(
        FConnection,
        {{"SELECT FIRST 1 1 FROM CON_CONTRATO WHERE TIT_NUMINICIAL = :ID",
          "O Sistema não pode permitir a exclusão do registro porque está vinculado a um "
          "contrato de dívida fundada."}},
        Aid, "DELETE");
}
