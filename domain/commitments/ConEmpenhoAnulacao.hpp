#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/commitments/ContractLines.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An annulment of a commitment (CON_EMPENHO_ANULACAO): all or part of a commitment's value
// taken back. Its number (anu_codigo) runs over the whole table. anulacao_automatica is empty
// for annulments entered by users, "L" for the discount of a liquidation note, "D" for an
// advance refund. The members after pag_numero's block come from the list query only.
struct TConEmpenhoAnulacao : TEmpenhoAnulacaoComum<TConEmpenhoAnulacao> {
    int Fanul_anoprocessotce = kNullInt;
    int Fanul_codigomotivo = kNullInt;
    int Fanul_numprocessotce = kNullInt;
    std::string Fanu_historico;
    double Fdes_saldo_anterior = 0;
    int Flvr_razao_orc = kNullInt;
    int Flvr_razao_patr = kNullInt;
    int Fnclvr_lcto2 = kNullInt;
    int Fpag_numero = kNullInt;
    double Fvalor_liq_anul = 0;
    double Fvalor_liq_apag = 0;
    double Fvalor_pag_anul = 0;
    std::string Fanu_tipo_desc;
    std::string Fws_protocolo_esfinge;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoAnulacao>("TConEmpenhoAnulacao");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoAnulacaoArrayList = TModelListOf<TConEmpenhoAnulacao>;
inline constexpr const char* kConEmpenhoAnulacaoArrayMember = "conEmpenhoAnulacaoArray";

// A funding source from which an annulment takes value back (CON_EMPENHO_ANULACAO_FONTE), one
// row per source and breakdown of the annulment.
struct TConEmpenhoAnulacaoFonte : TEmpenhoAnulacaoFonteComum<TConEmpenhoAnulacaoFonte> {
    int Fid_empenho_anul = kNullInt;
    int Fid_emp_fonte = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoAnulacaoFonte>("TConEmpenhoAnulacaoFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoAnulacaoFonteArrayList = TModelListOf<TConEmpenhoAnulacaoFonte>;
inline constexpr const char* kConEmpenhoAnulacaoFonteArrayMember = "conempenhoanulacaofonteArray";

// An annulled item of an annulment's contract line (CON_EMP_CONTRATO_ANUL_ITENS).
struct TConEmpContratoAnulItens : TContratoAnulItensComum<TConEmpContratoAnulItens> {
    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpContratoAnulItens>("TConEmpContratoAnulItens");
    }
    static const std::vector<TEmpColumn>& Columns();
    static const TContractLines::TTable& StoredIn();
};

// A contract line that an annulment reduces (CON_EMPENHO_CONTRATO_ANULACAO). cdcontrato_licit
// and anu_data travel to the procurement server only.
struct TConEmpenhoContratoAnulacao : TContratoAnulComum<TConEmpenhoContratoAnulacao> {
    int Fcdcontrato_licit = kNullInt;
    std::string Fanu_data;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoContratoAnulacao>("TConEmpenhoContratoAnulacao");
    }
    static const std::vector<TEmpColumn>& Columns();
    static const TContractLines::TTable& StoredIn();
};

using TConEmpenhoContratoAnulacaoArrayList = TModelListOf<TConEmpenhoContratoAnulacao>;

// A contract line with its items ("conEmpContratoAnulItensArray").
struct TConEmpenhoContratoAnulacaoDetalhe : TConEmpenhoContratoAnulacao {
    std::vector<std::shared_ptr<TConEmpContratoAnulItens>> FconEmpContratoAnulItensArray;
    TPaginacao Fpaginacao;

    // The line's members and items of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConEmpenhoContratoAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

// An annulment with its contract lines and funding-source lines, as bodies and the detail
// answer carry it.
struct TConEmpenhoAnulacaoDetalhe : TConEmpenhoAnulacao {
    std::vector<std::shared_ptr<TConEmpenhoContratoAnulacaoDetalhe>>
        FconEmpenhoContratoAnulacaoDetalheArray;
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConEmpenhoAnulacaoFonte>> FconEmpenhoAnulacaoFonteArray;

    static std::shared_ptr<TConEmpenhoAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

inline constexpr const char* kAnulContratoDetalheMember = "conEmpenhoContratoAnulacaoDetalheArray";
inline constexpr const char* kAnulFonteMember = "conEmpenhoAnulacaoFonteArray";
inline constexpr const char* kAnulItensMember = "conEmpContratoAnulItensArray";

// The text of an annulment motive as the list gives it; any code but 1 to 5 is motive 4.
std::string AnulacaoMotivoTexto(int ACodigo);
