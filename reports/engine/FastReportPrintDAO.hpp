#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"

// The data every report shares: the entity header its layout prints, the signatories of the
// report, the abbreviations and headers of several entities for consolidated reports, the
// folder of a published report and the explanatory notes printed under the fiscal-responsibility
// annexes. It works on the caller's connection and owns nothing: the queries it gives belong to
// the caller.
//
// Every value from outside reaches the statements as a bound parameter. Entity lists are
// comma-separated integers (blanks around each allowed); anything else fails with
// "Lista de entidades inválida: <list>" before a statement runs. Database failures pass to the
// caller unchanged.
class TFastReportPrintDAO {
public:
    explicit TFastReportPrintDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The header row of the entity (CON_ENTIDADE), not opened: the caller opens it. Columns in
    // this order: ENT_CODIGO, ENT_NOME, ENT_ENDERECO, ENT_NUMERO, ENT_BAIRRO, ENT_COMPLEMENTO,
    // ENT_CEP, ENT_CIDADE, ESTADO ("ESTADO DE MATO GROSSO DO SUL" for ENT_UF 'MS', else "ESTADO
    // DE MATO GROSSO"), ENT_UF, ENT_FONE, ENT_FAX, ENT_CNPJ, ENT_INSC_ESTADUAL,
    // ENT_ID_PESSOA_TCE, ENT_TIPOCOTAS, ENT_BLOQUEIOBANCO, ENT_EMAIL, ENT_RESOLUCAO, ENT_BRASAO,
    // ENT_TIPO ('Prefeitura' for type 1, 'Câmara' for 2, else 'Fundo'), ENT_TIPO_ENTIDADE,
    // ENT_WEB, ENT_ABREV, PNL_CODIGO, PNL_CODIGO2, ENT_RECEITA. A code that is no integer fails
    // with "'<code>' não é um valor inteiro válido.".
    std::shared_ptr<IDataSet> getEntidade(const std::string& AEntidade);

    // Opened: one row, one column ENT_ABREV, the abbreviations of the listed entities in the
    // order of their codes joined by " / " ("3,1" gives "A1 / A3").
    std::shared_ptr<IDataSet> getEntidadelista(const std::string& AEntidades);

    // Not opened: the header rows (the columns of getEntidade) of the listed entities, ordered
    // by code and name. A blank list stands for "0".
    std::shared_ptr<IDataSet> getListaEntidadesConsol(const std::string& AEntidades);

    // The signatories' statement of the report, set into AQuery (a new query on this connection
    // when null) with its parameters, and left closed: the report opens it when it prints.
    // AEntidade and ATagRelatorio must be integers ("'<text>' não é um valor inteiro
    // válido."); AData is a date "dd/mm/yyyy" (a pair of apostrophes around it is ignored;
    // otherwise "Data inválida '<text>'"), and a blank one is the last day of the request's
    // competência in its exercise. By tag:
    //   15, 17, 19, 20, 21, 47, 151, 152, 209 to 212, 376 (single documents): when the entity's
    //       setting utilassinorguni is "S", SP_CON_UNI_ASSIN_2LIN(entity, tag, organ, unit,
    //       'C', date) with the organ's and unit's descriptions of the printed record; else
    //       CON_RELAT_ASSIN_S_2(entity, tag, date);
    //   37, 156: CON_RELAT_ASSIN_S_2(entity, tag, date), the settings not read;
    //   any other: CON_RELAT_ASSIN_S(entity, tag, 'C', date).
    std::shared_ptr<IDataSet> getAssinaturas(std::shared_ptr<IDataSet> AQuery,
                                             const std::string& AEntidade,
                                             const std::string& ATagRelatorio,
                                             const TRequestContent& ARequest,
                                             const std::string& AData,
                                             const std::string& AOrgao,
                                             const std::string& AUnidade);

    // The folder of a published report, relative to the agent's repository folder:
    // "PUBLICACOES/1/<agent's entity>/<entity, or c when the filter is consolidated>/<exercise>/
    // <competência>", from the parameters' filter and the request context of their request.
    std::string getCaminhoPublicacao(const TReportParams& AParams, int AAgentEntityCode);

    // Opened: one column NOTA_EXPLICATIVA, the non-empty notes of the annex (procedure
    // SP_LRF_NOTAS_EXPLICATIVA, ordered by its ID) followed, for annex 9999 of type 23, by the
    // PCASP notes (CON_NOTAS_EXPLICATIVAS, "<PCASP code> - <text>") of the exercise and the
    // listed entities whose months cover the period. ACondicao is an extra condition no caller
    // gives: a text cannot safely become SQL, so anything but a blank one is refused.
    std::shared_ptr<IDataSet> getNotaExplicativa(const std::string& ACondicao, int AAnexo,
                                                 int ATipo, int APeriodo,
                                                 const std::string& AExercicio,
                                                 const std::string& AEntidades);

private:
    IConnection& FConnection;
};
