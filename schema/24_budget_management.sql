-- The management reports of the appropriations: the captions their statements print for stored
-- codes, the monthly expense balances of the accounting closing widened with what the
-- budget-financial execution statement reads, and the stand-ins of the decree margin
-- procedures, computed from the decrees (CON_DECRETOS) and their lines (CON_DECRETO_SUP,
-- CON_DECRETO_RED) on the appropriations (TBO_DESPESA). ENTIDADES is the entity list as ",1,2,".

-- The captions of stored codes, one row per group and code: the reports and the stand-ins read
-- them here, so each wording lives once. The groups:
--   DEC_TIPO                 the kind of a decree (CON_DECRETOS.DEC_TIPO);
--   MARGEM_EXCLUSAO_DECRETO  the kind of margin exclusion of an appropriation as the decree
--                            lines against the margin caption it (TIPO_MARGEMEXCLUSAO 1 to 4);
--   MARGEM_EXCLUSAO_FICHA    the same stored code as the expense file captions it (0 to 3):
--                            the two stay as given until the stored codes are confirmed;
--   SEGURIDADE               DESP_GRP_SEGURIDADE of an appropriation;
--   TIPO_ENSINO              TIPO_ENSINO of an appropriation;
--   RETENCAO                 the kind of an extra-budget account type: 1 a withholding
--                            (TCE_RETENCAO = 1), 2 a transfer (TCE_DUODECIMO = 1), 0 the
--                            employer's obligations.
CREATE TABLE TORVANE_LEGENDAS (
    GRUPO VARCHAR(31) NOT NULL,
    CODIGO INTEGER NOT NULL,
    LEGENDA VARCHAR(100) NOT NULL,
    CONSTRAINT PK_TORVANE_LEGENDAS PRIMARY KEY (GRUPO, CODIGO)
);

UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 1, 'Suplementação por Anulação') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 2, 'Crédito Especial por Operações de Crédito') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 3, 'Crédito Extraordinário') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 4, 'Suplementação por Remanejamento') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 5, 'Crédito Especial por Anulação') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 6, 'Crédito Especial por excesso de Arrecadação') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 7, 'Crédito Especial por Superávit Financeiro') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 8, 'Suplementação por Excesso de Arrecadação') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 9, 'Suplementação por Superávit Financeiro') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 10, 'Crédito Extraordinário por Superávit Financeiro') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('DEC_TIPO', 11, 'Crédito Extraordinário por Anulação') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_DECRETO', 1, 'Pessoal e Enc. Sociais') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_DECRETO', 2, 'Dívidas') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_DECRETO', 3, 'Precatórios') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_DECRETO', 4, 'Outras Exclusões') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_FICHA', 0, 'Pessoal e Enc. Sociais') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_FICHA', 1, 'Dívidas') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_FICHA', 2, 'Precatórios') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('MARGEM_EXCLUSAO_FICHA', 3, 'Outras Exclusões') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('SEGURIDADE', 1, 'Seguridade Social') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('SEGURIDADE', 2, 'Seguridade Fiscal') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('SEGURIDADE', 3, 'Investimentos') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('TIPO_ENSINO', 1, 'Creche') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('TIPO_ENSINO', 2, 'Pré-Escola') MATCHING (GRUPO, CODIGO);

UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('RETENCAO', 0, 'Obrigações Patronais') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('RETENCAO', 1, 'Retenção') MATCHING (GRUPO, CODIGO);
UPDATE OR INSERT INTO TORVANE_LEGENDAS (GRUPO, CODIGO, LEGENDA) VALUES ('RETENCAO', 2, 'Repasse') MATCHING (GRUPO, CODIGO);

GRANT SELECT ON TORVANE_LEGENDAS TO ROLE SUBADMIN;

-- The monthly expense balances of the accounting closing, with what the execution statement
-- reads: the nature's caption, the funding source and its caption, the functional
-- classification, and the month's supplemented, special, reduced, committed, liquidated and
-- paid amounts.
CREATE TABLE CON_NCDESPESAS (
    ANO INTEGER,
    MES INTEGER,
    ENT_CODIGO INTEGER,
    ORGAO VARCHAR(10),
    UNIDADE VARCHAR(10),
    CONTANATUREZA VARCHAR(20),
    ORCADO NUMERIC(18, 2),
    DESCRICAO VARCHAR(250),
    FONTERECURSOS VARCHAR(10),
    FONTE_DESCRICAO VARCHAR(250),
    FUNCAO VARCHAR(10),
    SUBFUNCAO VARCHAR(10),
    PROGRAMA VARCHAR(10),
    PROJAT VARCHAR(10),
    CRED_SUP NUMERIC(18, 2),
    CRED_ESP NUMERIC(18, 2),
    CRED_REDUZIDO NUMERIC(18, 2),
    EMPENHADO NUMERIC(18, 2),
    LIQUIDADO NUMERIC(18, 2),
    PAGO NUMERIC(18, 2)
);

GRANT ALL ON CON_NCDESPESAS TO ROLE SUBADMIN;

SET TERM ^ ;

-- The margin for supplementary credits by decree: a row per decree of the exercise dated in
-- months MES1 to MES2 (per funding source of its lines when SEPARAR_FONTE is 'S'), with what its
-- supplementation lines raise, what its reduction lines lower, and of the supplementation what
-- consumes the margin (a line that consumes it, on an appropriation not excluded from it) and
-- what does not. CONSOME_MARGEM picks the lines: 'S' those that consume the margin, 'N' the
-- others, any other value all.
CREATE OR ALTER PROCEDURE SP_REL_DECRETOS_MARGEM (
    EXERCICIO INTEGER,
    ENTIDADES VARCHAR(2000),
    MES1 INTEGER,
    MES2 INTEGER,
    CONSOME_MARGEM VARCHAR(1),
    SEPARAR_FONTE VARCHAR(1))
RETURNS (
    ENT_CODIGO INTEGER,
    DEC_NLEI INTEGER,
    DEC_NDECRETO INTEGER,
    DECRETO INTEGER,
    TIPO_DECRETO INTEGER,
    TIPO VARCHAR(100),
    DEC_DATA DATE,
    FONTE_RECURSOS VARCHAR(10),
    VALOR_SUPLEMENTADO NUMERIC(15, 2),
    VALOR_REDUZIDO NUMERIC(15, 2),
    VALOR_MARGEM NUMERIC(15, 2),
    VALOR_EXCLUSAO NUMERIC(15, 2))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_DECRETOS_MARGEM',
        COALESCE(:EXERCICIO, 'null') || ', ' || COALESCE(:ENTIDADES, 'null') || ', ' ||
        COALESCE(:MES1, 'null') || ', ' || COALESCE(:MES2, 'null') || ', ' ||
        COALESCE(:CONSOME_MARGEM, 'null') || ', ' || COALESCE(:SEPARAR_FONTE, 'null'));
    FOR SELECT C.ENT_CODIGO, C.DEC_NLEI, C.DEC_NDECRETO, C.NDECRETO2, C.DEC_TIPO, C.DEC_DATA,
               IIF(:SEPARAR_FONTE = 'S', D.FONTE_IDUSO || D.FONTE_RECURSOS, NULL),
               SUM(COALESCE(S.SUP_VALOR, 0)),
               SUM(IIF(S.CONSOME_MARGEM = 1 AND COALESCE(D.DESP_PERC_SUP, 'S') <> 'N',
                       COALESCE(S.SUP_VALOR, 0), 0)),
               SUM(IIF(S.CONSOME_MARGEM = 1 AND COALESCE(D.DESP_PERC_SUP, 'S') <> 'N',
                       0, COALESCE(S.SUP_VALOR, 0)))
        FROM CON_DECRETOS C
        JOIN CON_DECRETO_SUP S ON (S.DEC_NDECRETO = C.DEC_NDECRETO AND S.EXE_ANO = C.EXE_ANO
                                   AND S.ENT_CODIGO = C.ENT_CODIGO
                                   AND S.TIPO_DECRETO = C.DEC_TIPO)
        LEFT JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = S.SUP_CODRED AND D.EXE_ANO = S.EXE_ANO
                                    AND D.ENT_CODIGO = S.ENT_CODIGO)
        WHERE C.EXE_ANO = :EXERCICIO
          AND POSITION(',' || C.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND EXTRACT(MONTH FROM C.DEC_DATA) BETWEEN :MES1 AND :MES2
          AND (:CONSOME_MARGEM NOT IN ('S', 'N')
               OR (:CONSOME_MARGEM = 'S' AND S.CONSOME_MARGEM = 1)
               OR (:CONSOME_MARGEM = 'N' AND COALESCE(S.CONSOME_MARGEM, 0) <> 1))
        GROUP BY 1, 2, 3, 4, 5, 6, 7
        INTO :ENT_CODIGO, :DEC_NLEI, :DEC_NDECRETO, :DECRETO, :TIPO_DECRETO, :DEC_DATA,
             :FONTE_RECURSOS, :VALOR_SUPLEMENTADO, :VALOR_MARGEM, :VALOR_EXCLUSAO
    DO
    BEGIN
        TIPO = (SELECT L.LEGENDA FROM TORVANE_LEGENDAS L
                WHERE L.GRUPO = 'DEC_TIPO' AND L.CODIGO = :TIPO_DECRETO);
        VALOR_REDUZIDO = (SELECT COALESCE(SUM(R.SUP_VALOR), 0) FROM CON_DECRETO_RED R
                          LEFT JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = R.SUP_CODRED
                                                      AND D.EXE_ANO = R.EXE_ANO
                                                      AND D.ENT_CODIGO = R.ENT_CODIGO)
                          WHERE R.DEC_NDECRETO = :DEC_NDECRETO AND R.EXE_ANO = :EXERCICIO
                            AND R.ENT_CODIGO = :ENT_CODIGO AND R.TIPO_DECRETO = :TIPO_DECRETO
                            AND (:FONTE_RECURSOS IS NULL
                                 OR D.FONTE_IDUSO || D.FONTE_RECURSOS = :FONTE_RECURSOS));
        SUSPEND;
    END
END^

-- The decrees dated up to DATA_FINAL and the margin their lines consume: a row per
-- supplementation line that consumes the margin, with its appropriation (reduced code and
-- classification), what the decree reduces of that appropriation and, when the appropriation
-- is excluded from the margin, the line's value as VALOR_EXCLUSAO.
CREATE OR ALTER PROCEDURE SP_REL_DECRETOS_MARGEM_EXCLUSAO (
    EXERCICIO INTEGER,
    DATA_FINAL DATE,
    ENTIDADES VARCHAR(2000))
RETURNS (
    ENT_CODIGO INTEGER,
    DEC_NLEI INTEGER,
    DEC_NDECRETO INTEGER,
    DECRETO INTEGER,
    TIPO VARCHAR(100),
    DOTACAO VARCHAR(100),
    SUP_VALOR NUMERIC(15, 2),
    RED_VALOR NUMERIC(15, 2),
    VALOR_EXCLUSAO NUMERIC(15, 2))
AS
DECLARE VARIABLE TIPO_DECRETO INTEGER;
DECLARE VARIABLE CODRED INTEGER;
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('SP_REL_DECRETOS_MARGEM_EXCLUSAO',
        COALESCE(:EXERCICIO, 'null') || ', ' ||
        COALESCE(CAST(:DATA_FINAL AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(:ENTIDADES, 'null'));
    FOR SELECT C.ENT_CODIGO, C.DEC_NLEI, C.DEC_NDECRETO, C.NDECRETO2, C.DEC_TIPO, S.SUP_CODRED,
               S.SUP_CODRED || ' - ' || D.DES_ORGAO || '.' || D.DES_UNIDADE || '.' ||
               D.DES_FUNCAO || '.' || D.DES_SUBFUNCAO || '.' || D.DES_PROGRAMA || '.' ||
               D.DES_PROJAT || '.' || D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' ||
               D.DES_C4,
               COALESCE(S.SUP_VALOR, 0),
               IIF(D.DESP_PERC_SUP = 'N', COALESCE(S.SUP_VALOR, 0), 0)
        FROM CON_DECRETOS C
        JOIN CON_DECRETO_SUP S ON (S.DEC_NDECRETO = C.DEC_NDECRETO AND S.EXE_ANO = C.EXE_ANO
                                   AND S.ENT_CODIGO = C.ENT_CODIGO
                                   AND S.TIPO_DECRETO = C.DEC_TIPO)
        JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = S.SUP_CODRED AND D.EXE_ANO = S.EXE_ANO
                               AND D.ENT_CODIGO = S.ENT_CODIGO)
        WHERE C.EXE_ANO = :EXERCICIO AND C.DEC_DATA <= :DATA_FINAL
          AND POSITION(',' || C.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND S.CONSOME_MARGEM = 1
        ORDER BY C.ENT_CODIGO, C.DEC_NLEI, C.DEC_NDECRETO, S.SUP_NLANC
        INTO :ENT_CODIGO, :DEC_NLEI, :DEC_NDECRETO, :DECRETO, :TIPO_DECRETO, :CODRED, :DOTACAO,
             :SUP_VALOR, :VALOR_EXCLUSAO
    DO
    BEGIN
        TIPO = (SELECT L.LEGENDA FROM TORVANE_LEGENDAS L
                WHERE L.GRUPO = 'DEC_TIPO' AND L.CODIGO = :TIPO_DECRETO);
        RED_VALOR = (SELECT COALESCE(SUM(R.SUP_VALOR), 0) FROM CON_DECRETO_RED R
                     WHERE R.DEC_NDECRETO = :DEC_NDECRETO AND R.EXE_ANO = :EXERCICIO
                       AND R.ENT_CODIGO = :ENT_CODIGO AND R.TIPO_DECRETO = :TIPO_DECRETO
                       AND R.SUP_CODRED = :CODRED);
        SUSPEND;
    END
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE SP_REL_DECRETOS_MARGEM TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE SP_REL_DECRETOS_MARGEM_EXCLUSAO TO ROLE SUBADMIN;
