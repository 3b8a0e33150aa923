#include "domain/reinf/ReinfR4010ProcRet.hpp"

#include "domain/reinf/ReinfR4010Rend.hpp"

namespace ReinfR4010ProcRetDetail {

using V = TReinfValue;

constexpr const char* kEventTable = "REINF_R4010";

}  // namespace ReinfR4010ProcRetDetail

const TModelTable& TReinfR4010RendPgtoProcRet::ModelTable() {
    using T = TReinfR4010RendPgtoProcRet;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgtoProcRet", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodsusp, "codsusp", "codsusp"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_rend_pgto, "id_r4010_rend_pgto", "idR4010RendPgto"),
         JsonField(&T::Fnrprocret, "nrprocret", "nrprocret"),
         JsonField(&T::Ftpprocret, "tpprocret", "tpprocret"),
         JsonField(&T::Fvlrcmpanoant, "vlrcmpanoant", "vlrcmpanoant"),
         JsonField(&T::Fvlrcmpanocal, "vlrcmpanocal", "vlrcmpanocal"),
         JsonField(&T::Fvlrdepjud, "vlrdepjud", "vlrdepjud"),
         JsonField(&T::Fvlrnretido, "vlrnretido", "vlrnretido"),
         JsonField(&T::Fvlrrendsusp, "vlrrendsusp", "vlrrendsusp")});
    return table;
}

const TReinfTable& TReinfR4010RendPgtoProcRet::Storage() {
    using namespace ReinfR4010ProcRetDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO_PROC_RET",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgtoProcRet::ModelTable,
        .ListMember = "reinfR4010RendPgtoProcRetArray",
        .ViewColumns = {"ID", "ID_R4010_REND_PGTO", "TPPROCRET", "NRPROCRET", "CODSUSP",
                        "VLRNRETIDO", "VLRDEPJUD", "VLRCMPANOCAL", "VLRCMPANOANT", "VLRRENDSUSP"},
        .ParentColumn = "ID_R4010_REND_PGTO",
        .ParentParam = "idR4010RendPgto",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010RendPgto é obrigatório",
        .Parent = &TReinfR4010RendPgto::Storage,
        .Written = {{"ID_R4010_REND_PGTO"},
                    {"TPPROCRET"},
                    {"NRPROCRET", V::Text},
                    {"CODSUSP", V::Text},
                    {"VLRNRETIDO", V::Amount},
                    {"VLRDEPJUD", V::Amount},
                    {"VLRCMPANOCAL", V::Amount},
                    {"VLRCMPANOANT", V::Amount},
                    {"VLRRENDSUSP", V::Amount}},
        .Matching = {"ID_R4010_REND_PGTO", "TPPROCRET", "NRPROCRET", "CODSUSP"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010RendProcRetSusp::ModelTable() {
    using T = TReinfR4010RendProcRetSusp;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendProcRetSusp", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_proc_ret, "id_r4010_proc_ret", "idR4010ProcRet"),
         JsonField(&T::Findtpdeducao, "indtpdeducao", "indtpdeducao"),
         JsonField(&T::Fvlrdedsusp, "vlrdedsusp", "vlrdedsusp")});
    return table;
}

const TReinfTable& TReinfR4010RendProcRetSusp::Storage() {
    using namespace ReinfR4010ProcRetDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PROC_RET_SUSP",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendProcRetSusp::ModelTable,
        .ListMember = "reinfR4010RendProcRetSuspArray",
        .ViewColumns = {"ID", "ID_R4010_PROC_RET", "INDTPDEDUCAO", "VLRDEDSUSP"},
        .ParentColumn = "ID_R4010_PROC_RET",
        .ParentParam = "idR4010ProcRet",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010ProcRet é obrigatório",
        .Parent = &TReinfR4010RendPgtoProcRet::Storage,
        .Written = {{"ID_R4010_PROC_RET"}, {"INDTPDEDUCAO"}, {"VLRDEDSUSP", V::Amount}},
        .Matching = {"ID_R4010_PROC_RET", "INDTPDEDUCAO"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010ProcSuspBenefPen::ModelTable() {
    using T = TReinfR4010ProcSuspBenefPen;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010ProcSuspBenefPen", std::nullopt, std::nullopt,
        {JsonField(&T::Fcpfdep, "cpfdep", "cpfdep"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_proc_susp, "id_r4010_proc_susp", "idR4010ProcSusp"),
         JsonField(&T::Fvlrdepensusp, "vlrdepensusp", "vlrdepensusp")});
    return table;
}

const TReinfTable& TReinfR4010ProcSuspBenefPen::Storage() {
    using namespace ReinfR4010ProcRetDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_PROC_SUSP_BENEF_PEN",
        .EventTable = kEventTable,
        .Model = &TReinfR4010ProcSuspBenefPen::ModelTable,
        .ListMember = "reinfR4010ProcSuspBenefPenArray",
        .ViewColumns = {"ID", "ID_R4010_PROC_SUSP", "CPFDEP", "VLRDEPENSUSP"},
        .ParentColumn = "ID_R4010_PROC_SUSP",
        .ParentParam = "idR4010ProcSusp",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010ProcSusp é obrigatório",
        .Parent = &TReinfR4010RendProcRetSusp::Storage,
        .Written = {{"ID_R4010_PROC_SUSP"}, {"CPFDEP", V::Digits}, {"VLRDEPENSUSP", V::Amount}},
        .Matching = {"ID_R4010_PROC_SUSP", "CPFDEP"},
        .IdRule = TReinfIdRule::Never};
    return table;
}
