#include "domain/contracts/ConEngenheiroController.hpp"

#include "domain/contracts/ConEngenheiroDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConEngenheiroControllerDetail {

// Every failing rule at once, in the order CPF, CREA, name, CPF of another engineer. A code
// below 1 inserts: then any engineer holding the CPF refuses it; an update is refused only by
// another engineer's.
TReturnError validaEngenheiro(const TConEngenheiro& AModel, TConEngenheiroDAO& ADAO) {
    TReturnError errors = TReturnError::New();
    try {
        const std::string cpf = TAscii::Trim(AModel.Feng_cpf);
        if (cpf.empty())
            errors.add(&AModel, "eng_cpf", "O campo CPF é obrigatório.");
        if (TAscii::Trim(AModel.Feng_regcrea).empty())
            errors.add(&AModel, "eng_regcrea", "O campo CREA é obrigatório.");
        if (TAscii::Trim(AModel.Feng_nome).empty())
            errors.add(&AModel, "eng_nome", "O campo Nome é obrigatório.");
        if (!cpf.empty()) {
            const int holder = ADAO.verificaExisteCPF(cpf);
            const bool insert = AModel.Feng_codigo < 1;
            if (holder > 0 && (insert || holder != AModel.Feng_codigo))
                errors.add(&AModel, "eng_cpf", "Este CPF já está cadastrado.");
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConEngenheiroControllerDetail

void TConEngenheiroController::Registry() {
    using namespace ConEngenheiroControllerDetail;
    TRegisterResource::Register(TRegisterSpec<TConEngenheiro, TConEngenheiroDAO>{
        .Prefix = "api/v1/torvane/contabil/engenheiros",
        .Tag = "TConEngenheiroController",
        .Texts = {.ListFailure = "Falha ao requisitar o Engenheiro",
                  .SaveFailure = "Não foi possível salvar o Engenheiro",
                  .DeleteFailure = "Falha ao excluir o Engenheiro.",
                  .Deleted = "Engenheiro excluído.",
                  .NotFound = "Engenheiro não encontrado.",
                  .CodeName = "engenheiro"},
        .List = [](TConEngenheiroDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConEngenheiroDAO(Req); },
        .Key = &TConEngenheiro::Feng_codigo,
        .Validate = &validaEngenheiro,
        .Save = [](TConEngenheiroDAO& ADAO, TConEngenheiro& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .ValidateDelete = [](TConEngenheiroDAO& ADAO,
                             int ACode) { return ADAO.VerificaExclusao(ACode); },
        .Delete = [](TConEngenheiroDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
