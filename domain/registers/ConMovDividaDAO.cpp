#include "domain/registers/ConMovDividaDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Numbering.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/RowById.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConMovDividaDAODetail {

constexpr const char* kTable = "CON_MOV_DIVIDA";

constexpr const char* kSelect =
    "SELECT ID, MDIV_CODIGO, ENT_CODIGO, EXE_ANO, MDIV_TIPO, MDIV_DATA, CONT_CODIGO, CONT_ANO,"
    " CONT_TIPO, MDIV_VALOR, LVR_RAZAO_PATRIMONIAL, USUARIO, DATAMOD, MDIV_TIPO_ATUALIZACAO,"
    " CDEVENTOCONTABIL, NCLVR_LCTO FROM CON_MOV_DIVIDA WHERE ENT_CODIGO = :ENT_CODIGO";

// The rows of the movement's exercise, the scope of its number.
std::string ExerciseScope(int AExercise) {
    return AExercise == kNullInt ? "EXE_ANO IS NULL" : "EXE_ANO = " + std::to_string(AExercise);
}

}  // namespace ConMovDividaDAODetail

std::shared_ptr<TConMovDividasList> TConMovDividaDAO::getConMovDivida(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("ENT_CODIGO", TFieldValue(dados.entidade));
    return TRegisterListRead::Read<TConMovDivida>(Req, FConnection, ConMovDividaDAODetail::kSelect,
                                                  kConMovDividasMember,
                                                  TRegisterListRead::TListPaging::Paged, scope);
}

TConMovDivida& TConMovDividaDAO::AppendEditRecord(TConMovDivida& AMovDivida,
                                                  TTipoAcaoGravar ATipoAcaoGravar,
                                                  THorseRequest& Req) {
    using namespace ConMovDividaDAODetail;
    using namespace TRowById;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConMovDivida& m = AMovDivida;
    if (m.Fent_codigo < 1 && dados.entidade > 0)
        m.Fent_codigo = dados.entidade;
    if (m.Fexe_ano < 1 && dados.exercicio > 0)
        m.Fexe_ano = dados.exercicio;
    // A movement that names a closed exercise is not written.
    if (m.Fexe_ano > 0)
        TOpenedExercise::RequireOpenForPostings(FConnection, m.Fexe_ano);

    const auto columns = [&](int ANumber) {
        return TColumnValues{
            {"MDIV_CODIGO", ANumber},
            {"ENT_CODIGO", TCreditorValues::Integer(m.Fent_codigo)},
            {"EXE_ANO", TCreditorValues::Integer(m.Fexe_ano)},
            {"MDIV_TIPO", TCreditorValues::Text(m.Fmdiv_tipo)},
            {"MDIV_DATA", TCreditorValues::Date(m.Fmdiv_data)},
            {"CONT_CODIGO", TCreditorValues::Integer(m.Fcont_codigo)},
            {"CONT_ANO", TCreditorValues::Integer(m.Fcont_ano)},
            {"CONT_TIPO", TCreditorValues::Integer(m.Fcont_tipo)},
            {"MDIV_VALOR", m.Fmdiv_valor},
            {"LVR_RAZAO_PATRIMONIAL", TFieldValue()},
            {"USUARIO", TCreditorValues::NoneAtZero(dados.idusuario)},
            {"MDIV_TIPO_ATUALIZACAO", TCreditorValues::Text(m.Fmdiv_tipo_atualizacao)},
            {"CDEVENTOCONTABIL", TCreditorValues::NoneAtZero(m.Fcdeventocontabil)}};
    };

    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the unique key of exercise and number refuses a number a concurrent
        // insert took meanwhile, and the next one is tried.
        m.Fmdiv_codigo = TNumbering::InsertWithNextNumber(
            FConnection, kTable, "MDIV_CODIGO",
            [&](int ANumber) { m.Fid = InsertRow(FConnection, kTable, columns(ANumber)); },
            ExerciseScope(m.Fexe_ano));
        return m;
    }

    // The row named by "id" is the one written, never another that holds the same number.
    const std::optional<TStoredRow> stored = FindById(FConnection, kTable, "MDIV_CODIGO", m.Fid);
    if (!stored)
        throw std::runtime_error("Movimentação da Dívida Fundada não encontrada.");
    int number = m.Fmdiv_codigo > 0 ? m.Fmdiv_codigo : stored->Number;
    if (number < 1)
        number =
            TNumbering::NextNumber(FConnection, kTable, "MDIV_CODIGO", ExerciseScope(m.Fexe_ano));
    auto other = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_MOV_DIVIDA WHERE EXE_ANO IS NOT DISTINCT FROM :EXE_ANO"
        " AND MDIV_CODIGO = :NUMERO AND ID <> :ID",
        false);
    other->addParameter("EXE_ANO", TCreditorValues::Integer(m.Fexe_ano))
        .addParameter("NUMERO", number)
        .addParameter("ID", m.Fid)
        .open();
    if (!other->DataSet().IsEmpty())
        throw std::runtime_error("Já existe a Movimentação da Dívida Fundada " +
                                 std::to_string(number) + " no exercício " +
                                 std::to_string(m.Fexe_ano) + ".");
    UpdateRow(FConnection, kTable, m.Fid, columns(number));
    m.Fmdiv_codigo = number;
    return m;
}

bool TConMovDividaDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_MOV_DIVIDA WHERE ID = ?", {Aid}) > 0;
}
