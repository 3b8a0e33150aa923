#include "domain/reinf/ReinfR4010PgtoDetails.hpp"

#include "domain/reinf/ReinfR4010Rend.hpp"

namespace ReinfR4010PgtoDetailsDetail {

using V = TReinfValue;

constexpr const char* kEventTable = "REINF_R4010";

}  // namespace ReinfR4010PgtoDetailsDetail

const TModelTable& TReinfR4010RendPgtoDed::ModelTable() {
    using T = TReinfR4010RendPgtoDed;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgtoDed", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_rend_pgto, "id_r4010_rend_pgto", "idR4010RendPgto"),
         JsonField(&T::Findtpdeducao, "indtpdeducao", "indtpdeducao"),
         JsonField(&T::Finfoentid, "infoentid", "infoentid"),
         JsonField(&T::Fnrinscprevcomp, "nrinscprevcomp", "nrinscprevcomp"),
         JsonField(&T::Fvlrdeducao, "vlrdeducao", "vlrdeducao"),
         JsonField(&T::Fvlrpatrocfunp, "vlrpatrocfunp", "vlrpatrocfunp")});
    return table;
}

const TReinfTable& TReinfR4010RendPgtoDed::Storage() {
    using namespace ReinfR4010PgtoDetailsDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO_DED",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgtoDed::ModelTable,
        .ListMember = "reinfR4010RendPgtoDedArray",
        .ViewColumns = {"ID", "ID_R4010_REND_PGTO", "INDTPDEDUCAO", "VLRDEDUCAO", "INFOENTID",
                        "NRINSCPREVCOMP", "VLRPATROCFUNP"},
        .ParentColumn = "ID_R4010_REND_PGTO",
        .ParentParam = "idR4010RendPgto",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010RendPgto é obrigatório",
        .Parent = &TReinfR4010RendPgto::Storage,
        .Written = {{"ID_R4010_REND_PGTO"},
                    {"INDTPDEDUCAO"},
                    {"VLRDEDUCAO", V::Amount},
                    {"INFOENTID", V::Text},
                    {"NRINSCPREVCOMP", V::Text},
                    {"VLRPATROCFUNP", V::Amount}},
        .Matching = {"ID_R4010_REND_PGTO", "INDTPDEDUCAO", "INFOENTID", "NRINSCPREVCOMP"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010BenefPen::ModelTable() {
    using T = TReinfR4010BenefPen;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010BenefPen", std::nullopt, std::nullopt,
        {JsonField(&T::Fcpfdep, "cpfdep", "cpfdep"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_pgto_ded, "id_r4010_pgto_ded", "idR4010PgtoDed"),
         JsonField(&T::Fvlrdepen, "vlrdepen", "vlrdepen")});
    return table;
}

const TReinfTable& TReinfR4010BenefPen::Storage() {
    using namespace ReinfR4010PgtoDetailsDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_BENEF_PEN",
        .EventTable = kEventTable,
        .Model = &TReinfR4010BenefPen::ModelTable,
        .ListMember = "reinfR4010BenefPenArray",
        .ViewColumns = {"ID", "ID_R4010_PGTO_DED", "CPFDEP", "VLRDEPEN"},
        .ParentColumn = "ID_R4010_PGTO_DED",
        .ParentParam = "idR4010PgtoDed",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010PgtoDed é obrigatório",
        .Parent = &TReinfR4010RendPgtoDed::Storage,
        .Written = {{"ID_R4010_PGTO_DED"}, {"CPFDEP", V::Digits}, {"VLRDEPEN", V::Amount}},
        .Matching = {"ID_R4010_PGTO_DED", "CPFDEP"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010RendPgtoIsento::ModelTable() {
    using T = TReinfR4010RendPgtoIsento;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgtoIsento", std::nullopt, std::nullopt,
        {JsonField(&T::Fdescrendimento, "descrendimento", "descrendimento"),
         JsonField(&T::Fdtlaudo, "dtlaudo", "dtlaudo"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_rend_pgto, "id_r4010_rend_pgto", "idR4010RendPgto"),
         JsonField(&T::Ftpisencao, "tpisencao", "tpisencao"),
         JsonField(&T::Fvlrisento, "vlrisento", "vlrisento"),
         JsonField(&T::Ftpisencao_desc, "tpisencao_desc", "tpisencaoDesc")});
    return table;
}

const TReinfTable& TReinfR4010RendPgtoIsento::Storage() {
    using namespace ReinfR4010PgtoDetailsDetail;
    // A left join: an exempt part whose kind is missing from the table of kinds is still
    // listed (with no description), so the next save of the detail keeps it.
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO_ISENTO",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgtoIsento::ModelTable,
        .ListMember = "reinfR4010RendPgtoIsentoArray",
        .ViewColumns = {"ID", "ID_R4010_REND_PGTO", "TPISENCAO", "VLRISENTO", "DESCRENDIMENTO",
                        "DTLAUDO"},
        .ReadOnlyColumns = ", TI.DESCRICAO AS TPISENCAO_DESC",
        .Joins = " LEFT JOIN REINF_TI_TIPO_ISENCAO TI ON (EVT.TPISENCAO = TI.TPISENCAO)",
        .ParentColumn = "ID_R4010_REND_PGTO",
        .ParentParam = "idR4010RendPgto",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010RendPgto é obrigatório",
        .Parent = &TReinfR4010RendPgto::Storage,
        .Written = {{"ID_R4010_REND_PGTO"},
                    {"TPISENCAO"},
                    {"VLRISENTO", V::Amount},
                    {"DESCRENDIMENTO", V::Text},
                    {"DTLAUDO", V::DateTime}},
        .Matching = {"ID_R4010_REND_PGTO", "TPISENCAO", "DTLAUDO"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010RendPgtoExt::ModelTable() {
    using T = TReinfR4010RendPgtoExt;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgtoExt", std::nullopt, std::nullopt,
        {JsonField(&T::Fbairro, "bairro", "bairro"), JsonField(&T::Fcidade, "cidade", "cidade"),
         JsonField(&T::Fcodpostal, "codpostal", "codpostal"),
         JsonField(&T::Fcomplem, "complem", "complem"),
         JsonField(&T::Fdsclograd, "dsclograd", "dsclograd"),
         JsonField(&T::Festado, "estado", "estado"),
         JsonField(&T::Ffrmtribut, "frmtribut", "frmtribut"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_rend_pgto, "id_r4010_rend_pgto", "idR4010RendPgto"),
         JsonField(&T::Findnif, "indnif", "indnif"),
         JsonField(&T::Fnifbenef, "nifbenef", "nifbenef"),
         JsonField(&T::Fnrlograd, "nrlograd", "nrlograd"),
         JsonField(&T::Ftelef, "telef", "telef")});
    return table;
}

const TReinfTable& TReinfR4010RendPgtoExt::Storage() {
    using namespace ReinfR4010PgtoDetailsDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO_EXT",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgtoExt::ModelTable,
        .ListMember = "reinfR4010RendPgtoExtArray",
        .ViewColumns = {"ID", "ID_R4010_REND_PGTO", "INDNIF", "NIFBENEF", "FRMTRIBUT",
                        "DSCLOGRAD", "NRLOGRAD", "COMPLEM", "BAIRRO", "CIDADE", "ESTADO",
                        "CODPOSTAL", "TELEF"},
        .ParentColumn = "ID_R4010_REND_PGTO",
        .ParentParam = "idR4010RendPgto",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010RendPgto é obrigatório",
        .Parent = &TReinfR4010RendPgto::Storage,
        .Written = {{"ID_R4010_REND_PGTO"},
                    {"INDNIF"},
                    {"NIFBENEF", V::Text},
                    {"FRMTRIBUT", V::Text},
                    {"DSCLOGRAD", V::Text},
                    {"NRLOGRAD", V::Text},
                    {"COMPLEM", V::Text},
                    {"BAIRRO", V::Text},
                    {"CIDADE", V::Text},
                    {"ESTADO", V::Text},
                    {"CODPOSTAL", V::Text},
                    {"TELEF", V::Text}},
        .Matching = {"ID_R4010_REND_PGTO", "INDNIF", "NIFBENEF", "FRMTRIBUT"},
        .IdRule = TReinfIdRule::Never};
    return table;
}
