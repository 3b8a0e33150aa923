#pragma once
#include <string>
#include <string_view>

// The comparisons of a masked functional classification of an appropriation, one member per
// segment; empty where the segment imposes no condition. The caller puts its own column before
// each comparison ("DES_ORGAO" + str_orgao). The source and its breakdown are the digits with
// "X" for each masked position inside (trailing masked positions dropped), from which the
// caller builds its own conditions.
struct TFuncionalRecord {
    std::string str_orgao;
    std::string str_unidade;
    std::string str_funcao;
    std::string str_subfuncao;
    std::string str_programa;
    std::string str_projat;
    std::string str_desc1;
    std::string str_desc2;
    std::string str_desc3;
    std::string str_desc4;
    std::string str_desc5;
    std::string str_desc6;
    std::string str_fonte;
    std::string str_Dedobramento;
};

// SQL pieces of the report filters that the users type: lists of codes and masked
// classifications. Stateless; any thread may call them.
class TlibfunctionsContabil {
public:
    // A condition on NomeCampo from a list of numbers and ranges such as "1-5,8;10":
    // "(EMP_NUMERO BETWEEN 1 AND 5 OR EMP_NUMERO IN (8,10))". Items end at "," or ";", only
    // digits and "-" count ("1 2" is 12), "--" is one dash, a range's bounds may come in any
    // order and more numbers widen it; a range with a bound of 0 or a missing bound ("0-5",
    // "5-", "-5") is dropped. Empty text when nothing is left.
    static std::string FormataStringSqlIntervalo(std::string_view NomeCampo,
                                                 std::string_view Intervalo);

    // The comparisons of a classification laid out as órgão (2), unidade (3), função (2),
    // subfunção (3), programa (4), projeto/atividade (4), the nature's digits (1, 1, 2, 2, 2, 2),
    // the source (4 digits from 2023, 3 before) and its breakdown (7); "_" or a blank marks a
    // position that may be anything, "." and "-" are separators. A segment masked whole
    // imposes nothing; a masked position inside a code compares as "0". Anything but digits,
    // "_", ".", "-" and blanks fails with "Classificação funcional inválida: " + the text.
    static TFuncionalRecord splitFuncionalDotacao(const std::string& strFuncional,
                                                  int intExercicio);
};
