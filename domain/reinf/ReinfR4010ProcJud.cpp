#include "domain/reinf/ReinfR4010ProcJud.hpp"

#include "domain/reinf/ReinfR4010Rend.hpp"

namespace ReinfR4010ProcJudDetail {

using V = TReinfValue;

constexpr const char* kEventTable = "REINF_R4010";

}  // namespace ReinfR4010ProcJudDetail

const TModelTable& TReinfR4010RendPgtoProcJud::ModelTable() {
    using T = TReinfR4010RendPgtoProcJud;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgtoProcJud", std::nullopt, std::nullopt,
        {JsonField(&T::Fcnpjorigrecurso, "cnpjorigrecurso", "cnpjorigrecurso"),
         JsonField(&T::Fdescjud, "descjud", "descjud"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_rend_pgto, "id_r4010_rend_pgto", "idR4010RendPgto"),
         JsonField(&T::Findorigrec, "indorigrec", "indorigrec"),
         JsonField(&T::Fnrproc, "nrproc", "nrproc"),
         JsonField(&T::Fvlrdespadvogados, "vlrdespadvogados", "vlrdespadvogados"),
         JsonField(&T::Fvlrdespcustas, "vlrdespcustas", "vlrdespcustas")});
    return table;
}

const TReinfTable& TReinfR4010RendPgtoProcJud::Storage() {
    using namespace ReinfR4010ProcJudDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO_PROC_JUD",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgtoProcJud::ModelTable,
        .ListMember = "reinfR4010RendPgtoProcJudArray",
        .ViewColumns = {"ID", "ID_R4010_REND_PGTO", "NRPROC", "INDORIGREC", "CNPJORIGRECURSO",
                        "DESCJUD", "VLRDESPCUSTAS", "VLRDESPADVOGADOS"},
        .ParentColumn = "ID_R4010_REND_PGTO",
        .ParentParam = "idR4010RendPgto",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010RendPgto é obrigatório",
        .Parent = &TReinfR4010RendPgto::Storage,
        .Written = {{"ID_R4010_REND_PGTO"},
                    {"NRPROC", V::Text},
                    {"INDORIGREC"},
                    {"CNPJORIGRECURSO", V::Digits},
                    {"DESCJUD", V::Text},
                    {"VLRDESPCUSTAS", V::Amount},
                    {"VLRDESPADVOGADOS", V::Amount}},
        .Matching = {"ID_R4010_REND_PGTO", "NRPROC", "INDORIGREC", "CNPJORIGRECURSO"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010RendPProcJudAdv::ModelTable() {
    using T = TReinfR4010RendPProcJudAdv;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPProcJudAdv", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_proc_jud, "id_r4010_proc_jud", "idR4010ProcJud"),
         JsonField(&T::Fnomeadv, "nomeadv", "nomeadv"),
         JsonField(&T::Fnrinscadv, "nrinscadv", "nrinscadv"),
         JsonField(&T::Ftpinscadv, "tpinscadv", "tpinscadv"),
         JsonField(&T::Fvlradv, "vlradv", "vlradv")});
    return table;
}

const TReinfTable& TReinfR4010RendPProcJudAdv::Storage() {
    using namespace ReinfR4010ProcJudDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_P_PROC_JUD_ADV",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPProcJudAdv::ModelTable,
        .ListMember = "reinfR4010RendPProcJudAdvArray",
        .ViewColumns = {"ID", "ID_R4010_PROC_JUD", "TPINSCADV", "NRINSCADV", "NOMEADV", "VLRADV"},
        .ParentColumn = "ID_R4010_PROC_JUD",
        .ParentParam = "idR4010ProcJud",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010ProcJud é obrigatório",
        .Parent = &TReinfR4010RendPgtoProcJud::Storage,
        .Written = {{"ID_R4010_PROC_JUD"},
                    {"TPINSCADV"},
                    {"NRINSCADV", V::Digits},
                    {"NOMEADV", V::Text},
                    {"VLRADV", V::Amount}},
        .Matching = {"ID_R4010_PROC_JUD", "TPINSCADV", "NRINSCADV"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010RendPgtoRra::ModelTable() {
    using T = TReinfR4010RendPgtoRra;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgtoRra", std::nullopt, std::nullopt,
        {JsonField(&T::Fcnpjorigrecurso, "cnpjorigrecurso", "cnpjorigrecurso"),
         JsonField(&T::Fdescrra, "descrra", "descrra"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_rend_pgto, "id_r4010_rend_pgto", "idR4010RendPgto"),
         JsonField(&T::Findorigrec, "indorigrec", "indorigrec"),
         JsonField(&T::Fnrprocrra, "nrprocrra", "nrprocrra"),
         JsonField(&T::Fqtdmesesrra, "qtdmesesrra", "qtdmesesrra"),
         JsonField(&T::Ftpprocrra, "tpprocrra", "tpprocrra"),
         JsonField(&T::Fvlrdespadvogados, "vlrdespadvogados", "vlrdespadvogados"),
         JsonField(&T::Fvlrdespcustas, "vlrdespcustas", "vlrdespcustas")});
    return table;
}

const TReinfTable& TReinfR4010RendPgtoRra::Storage() {
    using namespace ReinfR4010ProcJudDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO_RRA",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgtoRra::ModelTable,
        .ListMember = "reinfR4010RendPgtoRraArray",
        .ViewColumns = {"ID", "ID_R4010_REND_PGTO", "TPPROCRRA", "NRPROCRRA", "INDORIGREC",
                        "DESCRRA", "QTDMESESRRA", "CNPJORIGRECURSO", "VLRDESPCUSTAS",
                        "VLRDESPADVOGADOS"},
        .ParentColumn = "ID_R4010_REND_PGTO",
        .ParentParam = "idR4010RendPgto",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010RendPgto é obrigatório",
        .Parent = &TReinfR4010RendPgto::Storage,
        .Written = {{"ID_R4010_REND_PGTO"},
                    {"TPPROCRRA"},
                    {"NRPROCRRA", V::Text},
                    {"INDORIGREC"},
                    {"DESCRRA", V::Text},
                    {"QTDMESESRRA"},
                    {"CNPJORIGRECURSO", V::Digits},
                    {"VLRDESPCUSTAS", V::Amount},
                    {"VLRDESPADVOGADOS", V::Amount}},
        .Matching = {"ID_R4010_REND_PGTO", "TPPROCRRA", "NRPROCRRA", "INDORIGREC"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010RendPgtoRraAdv::ModelTable() {
    using T = TReinfR4010RendPgtoRraAdv;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgtoRraAdv", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_pgto_rra, "id_r4010_pgto_rra", "idR4010PgtoRra"),
         JsonField(&T::Fnomeadv, "nomeadv", "nomeadv"),
         JsonField(&T::Fnrinscadv, "nrinscadv", "nrinscadv"),
         JsonField(&T::Ftpinscadv, "tpinscadv", "tpinscadv"),
         JsonField(&T::Fvlradv, "vlradv", "vlradv")});
    return table;
}

const TReinfTable& TReinfR4010RendPgtoRraAdv::Storage() {
    using namespace ReinfR4010ProcJudDetail;
    // The parameter is no JSON name of the model (its parent key is "idR4010PgtoRra"): the
    // view alone restricts the rows to the parent.
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO_RRA_ADV",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgtoRraAdv::ModelTable,
        .ListMember = "reinfR4010RendPgtoRraAdvArray",
        .ViewColumns = {"ID", "ID_R4010_PGTO_RRA", "TPINSCADV", "NRINSCADV", "NOMEADV", "VLRADV"},
        .ParentColumn = "ID_R4010_PGTO_RRA",
        .ParentParam = "idR4010RendPgtoRra",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010RendPgtoRra é obrigatório",
        .Parent = &TReinfR4010RendPgtoRra::Storage,
        .Written = {{"ID_R4010_PGTO_RRA"},
                    {"TPINSCADV"},
                    {"NRINSCADV", V::Digits},
                    {"NOMEADV", V::Text},
                    {"VLRADV", V::Amount}},
        .Matching = {"ID_R4010_PGTO_RRA", "TPINSCADV", "NRINSCADV"},
        .IdRule = TReinfIdRule::Never};
    return table;
}
