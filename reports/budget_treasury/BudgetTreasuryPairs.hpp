#pragma once
// The report pairs of this area, each registering its own print operation (one line per pair).

namespace TBudgetTreasuryPairs {

// The one-query reports: tags 201, 124, 90, 239, 206, 361, 389, 401, 421, 88, 353, 381.
void RegisterTreasuryLists();
void RegisterReceitaMes();  // tag 11
void RegisterDispBancariaFonte();  // tag 374
void RegisterExtratoDotacao();  // tag 46
void RegisterRelBdt();                     // tags 14, 134
void RegisterCaixa();                      // tags 39 (cash bulletin), 6 and 133 (cash conference)
void RegisterRelSaldosBancarios();         // tag 38
void RegisterDemonstrativoQuebraDiaria();  // tag 429
void RegisterRelFluxoPrevisaoCaixa();      // tag 183
void RegisterRelBoletimDiarioPagto();      // tags 48, 95

}  // namespace TBudgetTreasuryPairs
