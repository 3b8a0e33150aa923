/*
 * Reads, saves and deletes the SIOPS registration rows, keyed by exercise. Reading and saving
 * share one column list, while the save turns model text into trimmed or null database values
 * through two small helpers. The connection is borrowed from the caller and must outlive the DAO.
 */
#include "reports/legal/ConInformacoesSiopsDAO.hpp"

#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConInformacoesSiopsDAODetail {

// The columns in the order of the save.
constexpr const char* kColumns =
    "EXE_ANO, FUNDO_CRIACAO, FUNDO_INSTRUMENTO, FUNDO_CNPJ, FUNDO_TIPO_CNPJ, RESP_FUNDO_NOME,"
    " FUNDO_ENDERECO, FUNDO_NUMERO, FUNDO_BAIRRO, FUNDO_COMPLEMENTO, FUNDO_CEP, FUNDO_RESP_NOME,"
    " FUNDO_RESP_EMAIL, FUNDO_RESP_FONE, FUNDO_AGENCIA, FUNDO_BANCO, FUNDO_CONTA, FUNDO_DOMICILIO,"
    " FUNDO_FUNCIONAMENTO, NOME_GESTOR_FUNDO, LOCAL_ADMIN, PERC_RECURSOS_PROPRIOS,"
    " PERC_RECURSOS_TRANSFERIDOS, NOME_SECRETARIO, ENDERECO_SECRETARIO, NUMERO_SECRETARIO,"
    " COMPLEMENTO_SECRETARIO, BAIRRO_SECRETARIO, CEP_SECRETARIO, CPF_SECRETARIO, FONE_SECRETARIO,"
    " EMAIL_SECRETARIO";

// A text trimmed; null when it is empty.
TFieldValue Trimmed(const std::string& AValue) {
    // Trimming comes first, so a field holding just spaces is stored as null instead of as blanks.
    return TFieldValue::TextOrNull(TAscii::Trim(AValue));
}

// A pt-BR date without time; null when blank.
TFieldValue Date(const std::string& AValue) {
    // The blank test runs before the conversion, because StrToDateOnly would otherwise be given an
    // empty text to parse.
    const std::string trimmed = TAscii::Trim(AValue);
    if (trimmed.empty())
        return TFieldValue();
    return TFieldValue(StrToDateOnly(trimmed));
}

}  // namespace ConInformacoesSiopsDAODetail

std::shared_ptr<TConInformacoesSiopssList> TConInformacoesSiopsDAO::getInformacoesSiops(
    THorseRequest& Req) {
    using namespace ConInformacoesSiopsDAODetail;
    // The query values go along so that the helper can filter, and the ordering is passed
    // separately from the SELECT because the helper assembles the final statement.
    return TLibFunctionsDatabase::OpenModelList<TConInformacoesSiops>(
        Req, FConnection, std::string("SELECT ") + kColumns + " FROM CON_INFORMACOES_SIOPS",
        kConInformacoesSiopssMember, &Req.QueryValues(), {}, " ORDER BY EXE_ANO");
}

TConInformacoesSiops& TConInformacoesSiopsDAO::AppendEditRecord(TConInformacoesSiops& AInformacoes,
                                                                TTipoAcaoGravar,
                                                                THorseRequest& Req) {
    using namespace ConInformacoesSiopsDAODetail;
    // The alias refers to the caller's object, so an exercise filled in below is visible to the
    // caller and in the returned reference.
    TConInformacoesSiops& i = AInformacoes;
    // Covers both the null marker and zero or negative numbers, so a body with exeAno 0 also takes
    // the request's exercise.
    if (i.Fexe_ano == kNullInt || i.Fexe_ano < 1) {
        TKvDadosCompetencia dados = ContextOf(Req);
        i.Fexe_ano = dados.exercicio;
    }
    // MATCHING (EXE_ANO) makes the statement update the exercise's row or insert it when there is
    // none, which is why the action argument is not needed: saving 2024 twice leaves one row with
    // the second set of values. Binding is by position, so the 32 columns, the 32 placeholders and
    // the values below must keep the same order and number.
    FConnection.ExecuteSql(
        std::string("UPDATE OR INSERT INTO CON_INFORMACOES_SIOPS (") + kColumns +
            ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
            " ?, ?, ?, ?, ?, ?, ?) MATCHING (EXE_ANO)",
        {TFieldValue(i.Fexe_ano),
         Date(i.Ffundo_criacao),
         Trimmed(i.Ffundo_instrumento),
         Trimmed(i.Ffundo_cnpj),
         Trimmed(i.Ffundo_tipo_cnpj),
         Trimmed(i.Fresp_fundo_nome),
         Trimmed(i.Ffundo_endereco),
         Trimmed(i.Ffundo_numero),
         Trimmed(i.Ffundo_bairro),
         Trimmed(i.Ffundo_complemento),
         Trimmed(i.Ffundo_cep),
         Trimmed(i.Ffundo_resp_nome),
         Trimmed(i.Ffundo_resp_email),
         Trimmed(i.Ffundo_resp_fone),
         Trimmed(i.Ffundo_agencia),
         Trimmed(i.Ffundo_banco),
         Trimmed(i.Ffundo_conta),
         Trimmed(i.Ffundo_domicilio),
         Trimmed(i.Ffundo_funcionamento),
         Trimmed(i.Fnome_gestor_fundo),
         TFieldValue::IntegerOrNull(i.Flocal_admin),
         TFieldValue(i.Fperc_recursos_proprios),
         TFieldValue(i.Fperc_recursos_transferidos),
         TFieldValue::TextOrNull(i.Fnome_secretario),
         Trimmed(i.Fendereco_secretario),
         Trimmed(i.Fnumero_secretario),
         Trimmed(i.Fcomplemento_secretario),
         Trimmed(i.Fbairro_secretario),
         Trimmed(i.Fcep_secretario),
         Trimmed(i.Fcpf_secretario),
         Trimmed(i.Ffone_secretario),
         TFieldValue::TextOrNull(i.Femail_secretario)});
    return i;
}

bool TConInformacoesSiopsDAO::DeleteRecordById(int Aid) {
    // The affected-row count decides the result, so deleting an exercise that has no row returns
    // false rather than raising an error.
    return FConnection.ExecuteSql("DELETE FROM CON_INFORMACOES_SIOPS WHERE EXE_ANO = ?", {Aid}) > 0;
}
