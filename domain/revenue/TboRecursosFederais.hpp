#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A notification of federal funds received (TBO_RECURSOS_FEDERAIS): for one exercise, a dated
// list of revenues with their amounts, for one entity (consolidado 0) or consolidated. CODIGO
// numbers the notifications within the exercise. An integer the body lacks reads 0; one sent as
// null holds the no-value sentinel.
struct TTboRecursosFederais : TModel<TTboRecursosFederais> {
    int Fcodigo = 0;
    int Fconsolidado = 0;
    std::string Fdata_geracao;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    // Read with the lists only.
    std::string Fentidade;
    std::string Fconsol;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

// One revenue row of a notification (TBO_RECURSOS_FEDERAIS_REC), numbered by ITEM within the
// notification's CODIGO and EXE_ANO.
struct TTboRecursosFederaisRec : TModel<TTboRecursosFederaisRec> {
    int Fcodigo = 0;
    int Fcod_receita = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_recurso = 0;
    int Fitem = 0;
    double Fvalor = 0;
    int Fid_receita = 0;
    // Read with the lists only.
    std::string Frubrica;
    std::string Freo_descricao;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TTboRecursosFederaissList = TModelListOf<TTboRecursosFederais>;
inline constexpr const char* kTboRecursosFederaissMember = "tboRecursosFederaiss";
using TTboRecursosFederaisRecs = std::vector<std::shared_ptr<TTboRecursosFederaisRec>>;
using TTboRecursosFederaisRecsList = TModelListOf<TTboRecursosFederaisRec>;
inline constexpr const char* kTboRecursosFederaisRecsMember = "tboRecursosFederaisRecs";

// A notification with its revenue rows ("recursosFederaisRec"); it owns its rows.
struct TTboRecursosFederaisDetalhe : TTboRecursosFederais {
    TTboRecursosFederaisRecs FrecursosFederaisRec;
    TPaginacao Fpaginacao;

    // The notification and its rows of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TTboRecursosFederaisDetalhe> FromJson(const TJson& AJson);

    int addRecursosFederaisRec();
    void clearRecursosFederaisRec() { FrecursosFederaisRec.clear(); }

    TJson Marshal() const override;
};
