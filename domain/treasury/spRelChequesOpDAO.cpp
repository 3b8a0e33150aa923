/*
 * Reads the payment orders of one cheque from a stored procedure, once as a typed, paged list and
 * once as a raw dataset for printing. Both methods collect the same five values, pass them through
 * one binding helper and select from the same source text. They differ in where the values come
 * from (path and query, or the JSON body) and in how strictly blanks are treated.
 */
#include "domain/treasury/spRelChequesOpDAO.hpp"

#include <map>
#include <stdexcept>
#include <string>

#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace spRelChequesOpDAODetail {

namespace db = TLibFunctionsDatabase;

// Begins with a blank because it is joined straight after "SELECT". Only the listing uses it; the
// print selects every column.
constexpr const char* kColumns =
    " DATA_LANC, CHEQUE, TIPO, NOP, CC_CODIGO, FEBRABAN, BAN_NOME, COC_CONTA, COC_DESCRICAO,"
    " COC_AGENCIA, CRE_CODIGO, CRE_NOME, CRE_CPF_CNPJ, CRE_ENDERECO, CRE_CIDADE, CRE_ESTADO,"
    " CRE_CEP, DISCRIMINACAO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO, PAG_NUMERO, FUNCIONAL, VALOR,"
    " DESCONTO, CRE_TIPO_LOGRADOURO";

// The parameter names here must stay the same as those Bind sets, without the colon.
constexpr const char* kSource =
    " FROM SP_REL_CHEQUES_OP(:RCO_EXE, :RCO_ENT, :RCO_COC, :RCO_DATA, :RCO_CHEQUE)";

// The query value of exactly that name, blanks around it removed; raises AMissing when it is
// absent or blank.
std::string Required(const std::map<std::string, std::string>& AValues, const std::string& AName,
                     const char* AMissing) {
    const auto it = AValues.find(AName);
    // An absent key and a value of blanks both become an empty string, so one test covers both: "
    // " raises, " 12 " comes back as "12".
    const std::string value = it == AValues.end() ? std::string() : TAscii::Trim(it->second);
    if (value.empty())
        throw std::invalid_argument(AMissing);
    return value;
}

// The one place that fills the parameters of kSource, so listing and print cannot drift apart. The
// date arrives as text and is converted here.
void Bind(db::TBoundValues& AValues, int AExercicio, int AEntidade, int AConta,
          const std::string& AData, int ACheque) {
    AValues.Set("RCO_EXE", AExercicio);
    AValues.Set("RCO_ENT", AEntidade);
    AValues.Set("RCO_COC", AConta);
    AValues.Set("RCO_DATA", StrToDateOnly(AData));
    AValues.Set("RCO_CHEQUE", ACheque);
}

}  // namespace spRelChequesOpDAODetail

std::shared_ptr<TSpRelChequesOpsList> TspRelChequesOpDAO::getspRelChequesOp(THorseRequest& Req) {
    using namespace spRelChequesOpDAODetail;
    // The checks run in the order account, date, cheque, so a request that lacks several is told
    // of the first one only.
    const int conta = TStrictNumber::ToIntOrRaise(
        Required(Req.Params, "cocCodigo", "O parâmetro Params cocCodigo é obrigatório"));
    const std::string data =
        Required(Req.Query, "dataInicial", "O Query Params dataInicial é obrigatório");
    const int cheque = TStrictNumber::ToIntOrRaise(
        Required(Req.Query, "numero_cheque", "O Query Params numeroCheque é obrigatório"));
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    Bind(values, dados.exercicio, dados.entidade, conta, data, cheque);
    return TTreasuryRequest::OpenList<TSpRelChequesOp>(FConnection, Req,
                                                       std::string(" SELECT") + kColumns + kSource,
                                                       values, false, kSpRelChequesOpsMember);
}

std::shared_ptr<IDataSet> TspRelChequesOpDAO::getChequeOpReport(TRequestContent& Req, bool AOpen,
                                                                int exeAno, int entCodigo) {
    using namespace spRelChequesOpDAODetail;
    const auto filter = JsonStringToModel<TFilterReport>(Req.body);
    if (!filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    const std::string numero = TAscii::Trim(filter->numero_Cheque);
    db::TBoundValues values;
    // The two numbers are treated differently: an account such as "abc" becomes -1 without an
    // error, while a cheque such as "abc" raises, and only a blank cheque becomes 0.
    Bind(values, exeAno, entCodigo, TStrictNumber::ToIntDef(filter->coc1, -1), filter->data_inicial,
         numero.empty() ? 0 : TStrictNumber::ToIntOrRaise(numero));
    auto data = FConnection.GetDataSet(std::string(" SELECT *") + kSource, false);
    // The values must be bound before the query is opened, here or later by the caller when AOpen
    // is false.
    values.BindTo(*data);
    if (AOpen)
        data->open();
    return data;
}
