-- The National Treasury's classification of functions and subfunctions (TI_FUNCAO_SUBFUNCAO) as a
-- fresh database ships it: each subfunction of the national register (08_national_functions.sql)
-- under the function it belongs to, with both descriptions. The statements by function and
-- subfunction list every pair, with or without expense. A pair goes in only where the database
-- does not hold it yet, so the entity's own rows stay as they are.
INSERT INTO TI_FUNCAO_SUBFUNCAO (FUN_FUNCAO, SUB_SUBFUNCAO, FUN_DESCRICAO, SUB_DESCRICAO)
SELECT F.FUN_FUNCAO, S.SUB_SUBFUNCAO, MIN(F.FUN_DESCRICAO), MIN(S.SUB_DESCRICAO)
  FROM TBO_SUBFUNCAO S
  JOIN TBO_FUNCAO F ON F.FUN_CODIGO = S.FUN_CODIGO
 WHERE F.FUN_FUNCAO IS NOT NULL
   AND S.SUB_SUBFUNCAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM TI_FUNCAO_SUBFUNCAO P
                    WHERE P.FUN_FUNCAO = F.FUN_FUNCAO AND P.SUB_SUBFUNCAO = S.SUB_SUBFUNCAO)
 GROUP BY F.FUN_FUNCAO, S.SUB_SUBFUNCAO;
