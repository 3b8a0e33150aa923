#include "domain/revenue/TboRecursosFederais.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TTboRecursosFederais::Columns() {
    using T = TTboRecursosFederais;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcodigo, "codigo", W::AsIs),
        EmpField(&T::Fconsolidado, "consolidado", W::AsIs),
        EmpField(&T::Fdata_geracao, "data_geracao", W::Date),
        EmpField(&T::Fent_codigo, "ent_codigo", W::NullBelow1),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fentidade, "entidade", W::ReadOnly),
        EmpField(&T::Fconsol, "consol", W::ReadOnly)};
    return columns;
}

const TModelTable& TTboRecursosFederais::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TTboRecursosFederais>("TTboRecursosFederais", Columns());
    return table;
}

const std::vector<TEmpColumn>& TTboRecursosFederaisRec::Columns() {
    using T = TTboRecursosFederaisRec;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcodigo, "codigo", W::AsIs),
        EmpField(&T::Fcod_receita, "cod_receita", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_recurso, "id_recurso", W::AsIs),
        EmpField(&T::Fitem, "item", W::AsIs),
        EmpField(&T::Fvalor, "valor", W::Amount),
        EmpField(&T::Fid_receita, "id_receita", W::AsIs),
        EmpField(&T::Frubrica, "rubrica", W::ReadOnly),
        EmpField(&T::Freo_descricao, "reo_descricao", W::ReadOnly)};
    return columns;
}

const TModelTable& TTboRecursosFederaisRec::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TTboRecursosFederaisRec>("TTboRecursosFederaisRec", Columns());
    return table;
}

std::shared_ptr<TTboRecursosFederaisDetalhe> TTboRecursosFederaisDetalhe::FromJson(
    const TJson& AJson) {
    auto d = JsonToModel<TTboRecursosFederaisDetalhe>(AJson);
    d->FrecursosFederaisRec = TEmpJson::Items<TTboRecursosFederaisRec>(
        AJson, "recursosFederaisRec",
        [](const TJson& A) { return JsonToModel<TTboRecursosFederaisRec>(A); });
    return d;
}

int TTboRecursosFederaisDetalhe::addRecursosFederaisRec() {
    FrecursosFederaisRec.push_back(std::make_shared<TTboRecursosFederaisRec>());
    return static_cast<int>(FrecursosFederaisRec.size()) - 1;
}

TJson TTboRecursosFederaisDetalhe::Marshal() const {
    TJson json = TTboRecursosFederais::Marshal();
    json["recursosFederaisRec"] = TEmpJson::Array(FrecursosFederaisRec);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
