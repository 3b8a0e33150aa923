#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One document of an investment (CON_RPPS_INVESTIMENTO_DOC): its type and date, numbered by
// id_documento within entity and exercise. Its PDF lies in the repository under
// ARQUIVOS\S1\<exe_ano>\RPPS\ENT_<ent_codigo>\ (see TConRppsInvestimentoDocDAO::DocumentoPlace);
// arq_repositorio is "S" once the PDF was received and "N" when no file is linked, and the
// save never writes it. The descriptions after versao_estado are read by the list and never
// written.
struct TConRppsInvestimentoDoc : TModel<TConRppsInvestimentoDoc> {
    std::string Farq_repositorio;
    std::string Fdescricao;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_documento = kNullInt;
    int Fid_investimento = kNullInt;
    std::string Finvdoc_data;
    int Finvs_ano = kNullInt;
    int Finvs_numinvestimento = kNullInt;
    int Ftdd_codigo = kNullInt;
    int Ftinv_codigo = kNullInt;
    std::string Fversao_estado;
    std::string Fdescricao_investimento;
    std::string Ftinv_descricao;
    std::string Ftdd_descricao;

    static const TModelTable& ModelTable();
};

using TConRppsInvestimentoDocsList = TModelListOf<TConRppsInvestimentoDoc>;
inline constexpr const char* kConRppsInvestimentoDocsMember = "conRppsInvestimentoDocs";
