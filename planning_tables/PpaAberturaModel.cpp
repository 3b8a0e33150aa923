#include "planning_tables/PpaAberturaModel.hpp"

const TModelTable& TPpaAberturaModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TPpaAberturaModelClass>(
        "TPpaAberturaModelClass", TTableName{"PPA_ABERTURA", false}, TTableMatching{""},
        {Field(&TPpaAberturaModelClass::Fexe_ano, "exe_ano", "exeAno", fstInteger,
               pfForeignKey | pfRequired),
         Field(&TPpaAberturaModelClass::Fab_inicio, "ab_inicio", "abInicio", fstInteger),
         Field(&TPpaAberturaModelClass::Fab_fim, "ab_fim", "abFim", fstInteger),
         Field(&TPpaAberturaModelClass::Fcodigo, "codigo", "codigo", fstInteger,
               pfKey | pfRequired),
         Field(&TPpaAberturaModelClass::Flei, "lei", "lei", fstInteger),
         Field(&TPpaAberturaModelClass::Flei_ano, "lei_ano", "leiAno", fstInteger),
         Field(&TPpaAberturaModelClass::Ftipo, "tipo", "tipo", fstInteger, pfRequired),
         Field(&TPpaAberturaModelClass::Fativo, "ativo", "ativo", fstString, pfRequired)});
    return table;
}
