#pragma once
// One month of an entity's accounting records (bank accounts, public debts with their
// contracts' PDFs, journal lines, financial investments) as the e-Sfinge receives them, and
// their sender: the service's partial-send package (open, one part, close; cancelled when
// anything fails after it was opened).
#include <memory>
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

struct TAplicacoesFinanceirasModelClass {
    std::string FcodigoContaContabil;
    std::string FcontaCorrenteContabil;
    std::string FvalorAplicado;  // amounts as text ("1500.00")
    std::string FvalorRendimento;
    std::string FvalorResgatado;
    static const TEsfingeDtoTable<TAplicacoesFinanceirasModelClass>& Fields();
};

struct TConciliacoesBancariasModelClass {
    int FcodigoAgencia = kNullInt;
    int FcodigoBanco = kNullInt;
    int FcodigoConta = kNullInt;
    std::string FdataOperacao;
    std::string FdataRegularizacao;
    std::string FdescricaoOperacao;
    std::string FnumeroDocumento;
    int FnumeroSequencial = kNullInt;
    int FtipoDocumentoConciliacao = kNullInt;
    int FtipoOperacao = kNullInt;
    std::string FvalorOperacao;
    static const TEsfingeDtoTable<TConciliacoesBancariasModelClass>& Fields();
};

struct TContasBancariasModelClass {
    int FcodigoAgencia = kNullInt;
    int FcodigoBanco = kNullInt;
    std::string FcodigoConta;
    std::string FnomeConta;
    static const TEsfingeDtoTable<TContasBancariasModelClass>& Fields();
};

using TDocumentosModelClass = TEsfingeDocumentoDTO;

struct TDividasModelClass {
    TDateTime FdataContrato;
    TDateTime FdataLeiAutorizativa;
    std::string FdescricaoEmenta;
    TEsfingeDtoList<TDocumentosModelClass> FdocumentosArray;
    std::string FnumeroCnpjContratado;
    std::string FnumeroContrato;
    std::string FnumeroLeiAutorizativa;
    int FtipoDivida = kNullInt;
    std::string FvalorAutorizado;
    std::string FvalorContratado;
    static const TEsfingeDtoTable<TDividasModelClass>& Fields();
};

struct TLancamentosContabeisModelClass {
    std::string FatributoSuperavitFinanceiro;
    std::string FcodigoContaContabil;
    std::string FcontaCorrenteContabil;
    TDateTime FdataLancamento;
    std::string FhistoricoLancamento;
    std::string FindicativoEstornoLancamento;
    std::string FnumeroControle;
    int FnumeroSequencial = kNullInt;
    int FtipoLancamento = kNullInt;
    int FtipoMovimentoContabil = kNullInt;
    std::string FvalorLancamento;
    static const TEsfingeDtoTable<TLancamentosContabeisModelClass>& Fields();
};

struct TSaldosBancariosModelClass {
    int FcodigoAgencia = kNullInt;
    int FcodigoBanco = kNullInt;
    int FcodigoConta = kNullInt;
    std::string FvalorSaldo;
    static const TEsfingeDtoTable<TSaldosBancariosModelClass>& Fields();
};

struct TRegistrosContabeisMunicipaisModelClass {
    TEsfingeDtoList<TAplicacoesFinanceirasModelClass> FaplicacoesFinanceirasArray;
    TEsfingeDtoList<TConciliacoesBancariasModelClass> FconciliacoesBancariasArray;
    TEsfingeDtoList<TContasBancariasModelClass> FcontasBancariasArray;
    TEsfingeDtoList<TDividasModelClass> FdividasArray;
    TEsfingeDtoList<TLancamentosContabeisModelClass> FlancamentosContabeisArray;
    TEsfingeDtoList<TSaldosBancariosModelClass> FsaldosBancariosArray;
    static const TEsfingeDtoTable<TRegistrosContabeisMunicipaisModelClass>& Fields();
};

// The closing call's body (the package key and the count of each kind of record) and the
// opening call's answer (its key).
struct TFinalizarEnvioDTOModelClass {
    std::string FchavePacote;
    int FquantidadeAplicacaoFinanceiraPU = 0;
    int FquantidadeConciliacaoBancaria = 0;
    int FquantidadeContaBancaria = 0;
    int FquantidadeDivida = 0;
    int FquantidadeDocumentoDivida = 0;
    int FquantidadeLancamentoContabilPU = 0;
    int FquantidadeSaldosBancarios = 0;
    static const TEsfingeDtoTable<TFinalizarEnvioDTOModelClass>& Fields();
};

struct TRegistrosContabeisMunicipaisDTOModelClass {
    // JSON "registrosContabeisMunicipais"; the assembler puts exactly one month in it.
    TEsfingeDtoList<TRegistrosContabeisMunicipaisModelClass> FregistosContabeisMunicipaisArray;
    int FanoMes = 0;             // 100 × exercise + month; not sent
    std::string Fchave_pacote;  // the package of the send; not sent
    static const TEsfingeDtoTable<TRegistrosContabeisMunicipaisDTOModelClass>& Fields();

    // The counts of every record of the root, with an empty key.
    std::unique_ptr<TFinalizarEnvioDTOModelClass> Totalizar() const;
};

class TRegistrosContabeisMunicipaisDTOController {
public:
    // The whole package exchange: attached files completed (before any call), opening (asked
    // twice when no key comes), the one part, closing. Gives the closing call's results. Any
    // failure cancels an opened package and is raised with its message.
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    TRegistrosContabeisMunicipaisDTOModelClass* AModel);
    // The opening call: the package key, empty when none came. A package the service reports
    // as still open is cancelled and gives an empty key.
    static std::string iniciarEnvio(TRequestRef ARequest,
                                    const TRegistrosContabeisMunicipaisDTOModelClass& AModel);
    // The cancellation of package AKey; a failure is only logged.
    static void cancelarEnvioParcial(TRequestRef ARequest, const std::string& AKey);
};
