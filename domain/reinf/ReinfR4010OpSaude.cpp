#include "domain/reinf/ReinfR4010OpSaude.hpp"

#include "domain/reinf/ReinfR4010.hpp"

namespace ReinfR4010OpSaudeDetail {

using V = TReinfValue;

constexpr const char* kEventTable = "REINF_R4010";

}  // namespace ReinfR4010OpSaudeDetail

const TModelTable& TReinfR4010OpSaude::ModelTable() {
    using T = TReinfR4010OpSaude;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010OpSaude", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fid_r4010, "id_r4010", "idR4010"),
         JsonField(&T::Fnrinsc, "nrinsc", "nrinsc"), JsonField(&T::Fregans, "regans", "regans"),
         JsonField(&T::Fvlrsaude, "vlrsaude", "vlrsaude")});
    return table;
}

const TReinfTable& TReinfR4010OpSaude::Storage() {
    using namespace ReinfR4010OpSaudeDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_OP_SAUDE",
        .EventTable = kEventTable,
        .Model = &TReinfR4010OpSaude::ModelTable,
        .ListMember = "reinfR4010OpSaudeArray",
        .ViewColumns = {"ID", "ID_R4010", "NRINSC", "REGANS", "VLRSAUDE"},
        .ParentColumn = "ID_R4010",
        .ParentParam = "idR4010",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010 é obrigatório",
        .Parent = &TReinfR4010::Storage,
        .Written = {{"ID_R4010"}, {"NRINSC", V::Digits}, {"REGANS"}, {"VLRSAUDE", V::Amount}},
        .Matching = {"ID_R4010", "NRINSC", "REGANS"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010OpSaudeReemb::ModelTable() {
    using T = TReinfR4010OpSaudeReemb;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010OpSaudeReemb", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_op_saude, "id_r4010_op_saude", "idR4010OpSaude"),
         JsonField(&T::Fnomeinsc, "nomeinsc", "nomeinsc"),
         JsonField(&T::Fnrinsc, "nrinsc", "nrinsc"), JsonField(&T::Ftpinsc, "tpinsc", "tpinsc"),
         JsonField(&T::Fvlrreemb, "vlrreemb", "vlrreemb"),
         JsonField(&T::Fvlrreembant, "vlrreembant", "vlrreembant")});
    return table;
}

const TReinfTable& TReinfR4010OpSaudeReemb::Storage() {
    using namespace ReinfR4010OpSaudeDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_OP_SAUDE_REEMB",
        .EventTable = kEventTable,
        .Model = &TReinfR4010OpSaudeReemb::ModelTable,
        .ListMember = "reinfR4010OpSaudeReembArray",
        .ViewColumns = {"ID", "ID_R4010_OP_SAUDE", "TPINSC", "NRINSC", "NOMEINSC", "VLRREEMB",
                        "VLRREEMBANT"},
        .ParentColumn = "ID_R4010_OP_SAUDE",
        .ParentParam = "idR4010OpSaude",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010OpSaude é obrigatório",
        .Parent = &TReinfR4010OpSaude::Storage,
        .Written = {{"ID_R4010_OP_SAUDE"},
                    {"TPINSC"},
                    {"NRINSC", V::Digits},
                    {"NOMEINSC", V::Text},
                    {"VLRREEMB", V::Amount},
                    {"VLRREEMBANT", V::Amount}},
        .Matching = {"ID_R4010_OP_SAUDE", "TPINSC", "NRINSC"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010OpDependpl::ModelTable() {
    using T = TReinfR4010OpDependpl;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010OpDependpl", std::nullopt, std::nullopt,
        {JsonField(&T::Fcpfdep, "cpfdep", "cpfdep"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_op_saude, "id_r4010_op_saude", "idR4010OpSaude"),
         JsonField(&T::Fnomedep, "nomedep", "nomedep"),
         JsonField(&T::Fvlrsaude, "vlrsaude", "vlrsaude")});
    return table;
}

const TReinfTable& TReinfR4010OpDependpl::Storage() {
    using namespace ReinfR4010OpSaudeDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_OP_DEPENDPL",
        .EventTable = kEventTable,
        .Model = &TReinfR4010OpDependpl::ModelTable,
        .ListMember = "reinfR4010OpDependplArray",
        .ViewColumns = {"ID", "ID_R4010_OP_SAUDE", "CPFDEP", "NOMEDEP", "VLRSAUDE"},
        .ParentColumn = "ID_R4010_OP_SAUDE",
        .ParentParam = "idR4010OpSaude",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010OpSaude é obrigatório",
        .Parent = &TReinfR4010OpSaude::Storage,
        .Written = {{"ID_R4010_OP_SAUDE"},
                    {"CPFDEP", V::Digits},
                    {"NOMEDEP", V::Text},
                    {"VLRSAUDE", V::Amount}},
        .Matching = {"ID_R4010_OP_SAUDE", "CPFDEP"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010OpDependplDep::ModelTable() {
    using T = TReinfR4010OpDependplDep;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010OpDependplDep", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_dependpl, "id_r4010_dependpl", "idR4010Dependpl"),
         JsonField(&T::Fnomedep, "nomedep", "nomedep"),
         JsonField(&T::Fnrinsc, "nrinsc", "nrinsc"), JsonField(&T::Ftpinsc, "tpinsc", "tpinsc"),
         JsonField(&T::Fvlrreemb, "vlrreemb", "vlrreemb"),
         JsonField(&T::Fvlrreembant, "vlrreembant", "vlrreembant")});
    return table;
}

const TReinfTable& TReinfR4010OpDependplDep::Storage() {
    using namespace ReinfR4010OpSaudeDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_OP_DEPENDPL_DEP",
        .EventTable = kEventTable,
        .Model = &TReinfR4010OpDependplDep::ModelTable,
        .ListMember = "reinfR4010OpDependplDepArray",
        .ViewColumns = {"ID", "ID_R4010_DEPENDPL", "TPINSC", "NRINSC", "NOMEDEP", "VLRREEMB",
                        "VLRREEMBANT"},
        .ParentColumn = "ID_R4010_DEPENDPL",
        .ParentParam = "idR4010Dependpl",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010Dependpl é obrigatório",
        .Parent = &TReinfR4010OpDependpl::Storage,
        .Written = {{"ID_R4010_DEPENDPL"},
                    {"TPINSC"},
                    {"NRINSC", V::Digits},
                    {"NOMEDEP", V::Text},
                    {"VLRREEMB", V::Amount},
                    {"VLRREEMBANT", V::Amount}},
        .Matching = {"ID_R4010_DEPENDPL", "NRINSC"},
        .IdRule = TReinfIdRule::Never};
    return table;
}
