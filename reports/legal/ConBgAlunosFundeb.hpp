#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A line of the FUNDEB pupils of the annual accounts (annex 42, CON_BG_ALUNOS_FUNDEB), one per
// layout line and group of an exercise and entity: the pupils of the school census and those
// at the end of the exercise. "id" is the database's. "descricao", "linhaPai", "detalhado" (a
// child line) and "negrito" (a top line) come from the layout and are never written.
struct TConBgAlunosFundeb : TModel<TConBgAlunosFundeb> {
    int Fid = kNullInt;
    int Flinha = kNullInt;
    int Fgrupo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Fqtd_censo_escolar = kNullInt;
    int Fqtd_final_exercicio = kNullInt;
    std::string Fdescricao;
    int Flinha_pai = kNullInt;
    std::string Fdetalhado;
    std::string Fnegrito;

    static const TModelTable& ModelTable();
};

using TConBgAlunosFundebArrayList = TModelListOf<TConBgAlunosFundeb>;
inline constexpr const char* kConBgAlunosFundebMember = "conBgAlunosFundebArray";

// The grid sent back as one save, under "conBgAlunosFundebLote".
struct TConBgAlunosFundebsLote : IJsonMarshal {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConBgAlunosFundeb>> FConBgAlunosFundebLote;

    // The batch of a JSON object (absent or null member: no lines). Raises
    // std::invalid_argument for a member that is no list and for values that do not convert.
    static std::shared_ptr<TConBgAlunosFundebsLote> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
