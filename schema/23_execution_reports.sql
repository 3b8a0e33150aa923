-- The procedures the execution reports read (commitments by creditor, by expense type and by
-- bank account, the payments of a commitment, the APLIC files), once the commitment,
-- liquidation and payment tables of the exercise and of the restos exist.
--
-- TORVANE_EMPENHO_FONTES is the common ground: one row per funding source of each commitment
-- of the listed entities in the exercise (TP_EMPENHO 'E', EMP_ANO 0) and of each restos
-- commitment carried into it (TP_EMPENHO 'R', EMP_ANO its year), with what was committed (EMP),
-- annulled (ANUL), liquidated less the liquidations' annulments (LIQ) and paid less the
-- payments' annulments (PAGO) of that source, each movement counted when its date lies in the
-- period (an exercise commitment's PAGO adds up to what TORVANE_EMPENHO_MOVIMENTO counts, the
-- withholdings and the liquidations' withholding payments included: what no bank line of a
-- source carries is on its first source); an exercise commitment is listed when its own date
-- lies in it, a restos commitment always, with TORVANE_RESTOS_EMPENHOS's figures (EMP what was
-- carried in, processed or not; LIQ counts the processed share left after its annulments as
-- liquidated). RETENCAO is what the commitment's payments of the period withheld, on its first
-- source only, so a sum over the sources counts it once; COC_CODIGO the bank account of the
-- source's latest payment (0 when it has none); PAG_DATA the commitment's latest payment.
-- CREDOR, when given, keeps that creditor's commitments only; EMPENHO, the exercise commitment of
-- that ID alone (and no restos); EMP_DATA1 and EMP_DATA2, each when given, bound the commitments'
-- own dates (of the restos too, whose dates lie in their years), the movements still counted
-- over DATA1..DATA2. TIPO 'E' or 'R', when given, keeps only the rows of that kind.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE TORVANE_EMPENHO_FONTES (
    ENTIDADES VARCHAR(2000),
    EXERCICIO INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    CREDOR INTEGER = NULL,
    EMPENHO INTEGER = NULL,
    EMP_DATA1 DATE = NULL,
    EMP_DATA2 DATE = NULL,
    TIPO VARCHAR(1) = NULL)
RETURNS (
    TP_EMPENHO VARCHAR(1),
    NEMP INTEGER,
    EMP_ANO INTEGER,
    ENT INTEGER,
    ENT_NOME VARCHAR(250),
    CRE_CODIGO INTEGER,
    CRE_NOME VARCHAR(250),
    EMP_TIPO_EMPENHO INTEGER,
    TIPO_EMPENHO VARCHAR(20),
    EMP_DATA DATE,
    HISTORICO VARCHAR(1000),
    DES_CODREDUZIDO INTEGER,
    DES_ORGAO VARCHAR(10),
    DES_UNIDADE VARCHAR(10),
    DES_FUNCAO VARCHAR(10),
    DES_SUBFUNCAO VARCHAR(10),
    DES_PROGRAMA VARCHAR(10),
    DES_PROJAT VARCHAR(10),
    DES_PROJAT_DESCRICAO VARCHAR(250),
    NATUREZA VARCHAR(70),
    DES_SUBELEMENTO VARCHAR(10),
    TDESP_CODIGO INTEGER,
    TIPO_DESPESA VARCHAR(250),
    COMPRA_DIRETA VARCHAR(1),
    EMP_NUM_LICITACAO INTEGER,
    EMP_ANO_LICITACAO INTEGER,
    EMP_MOD_LICITACAO INTEGER,
    EMP_COD_LICITACAO INTEGER,
    IDUSO INTEGER,
    FONTE VARCHAR(3),
    DESDOBRAMENTO INTEGER,
    EMP NUMERIC(15, 2),
    ANUL NUMERIC(15, 2),
    LIQ NUMERIC(15, 2),
    PAGO NUMERIC(15, 2),
    RETENCAO NUMERIC(15, 2),
    COC_CODIGO INTEGER,
    PAG_DATA DATE,
    REQUISICAO VARCHAR(30))
AS
DECLARE VARIABLE V_FONTE_NUM INTEGER;
DECLARE VARIABLE V_PRIMEIRA INTEGER;
DECLARE VARIABLE V_ID_FONTE INTEGER;
DECLARE VARIABLE V_ID_EMPENHO INTEGER;
DECLARE VARIABLE V_TIPO VARCHAR(2);
DECLARE VARIABLE V_INSCRITO NUMERIC(15, 2);
DECLARE VARIABLE V_ANULADO NUMERIC(15, 2);
DECLARE VARIABLE V_LIQUIDADO NUMERIC(15, 2);
DECLARE VARIABLE V_PAGO NUMERIC(15, 2);
BEGIN
    IF (TIPO IS DISTINCT FROM 'R') THEN
    FOR SELECT E.ID, E.EMP_N_EMPENHO, E.ENT_CODIGO, B.ENT_NOME, E.CRE_CODIGO, C.CRE_NOME,
               E.EMP_TIPO_EMPENHO, E.EMP_DATA, CAST(LEFT(E.EMP_HISTORICO, 1000) AS VARCHAR(1000)),
               E.DES_CODREDUZIDO, D.DES_ORGAO, D.DES_UNIDADE, D.DES_FUNCAO, D.DES_SUBFUNCAO,
               D.DES_PROGRAMA, D.DES_PROJAT,
               D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' || D.DES_C4 || '.'
               || COALESCE(D.DES_C5, '00') || '.' || COALESCE(D.DES_C6, '00'),
               COALESCE(NULLIF(TRIM(E.DES_SUBELEMENTO), ''), D.DES_C5), E.TDESP_CODIGO,
               IIF(TRIM(COALESCE(E.EMP_FUNDAMENTOCOMPRADIRETA, '')) = '', 'N', 'S'),
               E.EMP_NUM_LICITACAO, E.EMP_ANO_LICITACAO, E.EMP_MOD_LICITACAO,
               COALESCE(E.EMP_CDLICITACAO, 0),
               EF.ID, EF.IDUSO, EF.FONTE, EF.DESDOBRAMENTO, COALESCE(EF.VALOR, 0)
        FROM CON_EMPENHO E
        JOIN CON_EMPENHO_FONTE EF ON (EF.EMP_N_EMPENHO = E.EMP_N_EMPENHO
            AND EF.ENT_CODIGO = E.ENT_CODIGO AND EF.EXE_ANO = E.EXE_ANO)
        LEFT JOIN CON_ENTIDADE B ON (B.ENT_CODIGO = E.ENT_CODIGO)
        LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)
        LEFT JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO
            AND D.ENT_CODIGO = E.ENT_CODIGO AND D.EXE_ANO = E.EXE_ANO)
        WHERE E.EXE_ANO = :EXERCICIO
          AND POSITION(',' || E.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND E.EMP_DATA BETWEEN :DATA1 AND :DATA2
          AND (:EMP_DATA1 IS NULL OR E.EMP_DATA >= :EMP_DATA1)
          AND (:EMP_DATA2 IS NULL OR E.EMP_DATA <= :EMP_DATA2)
          AND (:CREDOR IS NULL OR E.CRE_CODIGO = :CREDOR)
          AND (:EMPENHO IS NULL OR E.ID = :EMPENHO)
        ORDER BY E.ENT_CODIGO, E.EMP_N_EMPENHO, EF.ID
        INTO :V_ID_EMPENHO, :NEMP, :ENT, :ENT_NOME, :CRE_CODIGO, :CRE_NOME, :EMP_TIPO_EMPENHO, :EMP_DATA,
             :HISTORICO, :DES_CODREDUZIDO, :DES_ORGAO, :DES_UNIDADE, :DES_FUNCAO,
             :DES_SUBFUNCAO, :DES_PROGRAMA, :DES_PROJAT, :NATUREZA, :DES_SUBELEMENTO,
             :TDESP_CODIGO, :COMPRA_DIRETA, :EMP_NUM_LICITACAO, :EMP_ANO_LICITACAO,
             :EMP_MOD_LICITACAO, :EMP_COD_LICITACAO, :V_ID_FONTE, :IDUSO, :FONTE,
             :DESDOBRAMENTO, :EMP
    DO
    BEGIN
        TP_EMPENHO = 'E';
        EMP_ANO = 0;
        V_FONTE_NUM = IIF(TRIM(COALESCE(FONTE, '')) SIMILAR TO '[0-9]+', CAST(TRIM(FONTE) AS INTEGER), NULL);
        TIPO_EMPENHO = CASE EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'
                            WHEN 3 THEN 'Estimativa' ELSE '' END;
        DES_PROJAT_DESCRICAO = (SELECT FIRST 1 P.PRJ_DESCRICAO FROM TBO_PROJAT P
                                WHERE P.PRJ_PROJAT = :DES_PROJAT AND P.EXE_ANO = :EXERCICIO);
        TIPO_DESPESA = (SELECT FIRST 1 T.TDES_DESCRICAO FROM CON_TIPO_DESPESA T
                        WHERE T.TDES_CODIGO = :TDESP_CODIGO);
        ANUL = COALESCE((SELECT SUM(AF.VALOR_ANULACAO) FROM CON_EMPENHO_ANULACAO_FONTE AF
                         JOIN CON_EMPENHO_ANULACAO A ON (A.ID = AF.ID_EMPENHO_ANUL)
                         WHERE A.EMP_N_EMPENHO = :NEMP AND A.ENT_CODIGO = :ENT
                           AND A.EXE_ANO = :EXERCICIO AND A.ANU_DATA BETWEEN :DATA1 AND :DATA2
                           AND AF.IDUSO IS NOT DISTINCT FROM :IDUSO
                           AND AF.FONTE IS NOT DISTINCT FROM :FONTE
                           AND AF.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO), 0);
        LIQ = COALESCE((SELECT SUM(LF.VALOR) FROM CON_LIQUIDACAO_FONTE LF
                        JOIN CON_LIQUIDACAO L ON (L.LIQ_NUMERO = LF.LIQ_NUMERO
                            AND L.EMP_N_EMPENHO = LF.EMP_N_EMPENHO AND L.ENT_CODIGO = LF.ENT_CODIGO
                            AND L.EXE_ANO = LF.EXE_ANO)
                        WHERE LF.EMP_N_EMPENHO = :NEMP AND LF.ENT_CODIGO = :ENT
                          AND LF.EXE_ANO = :EXERCICIO AND L.LIQ_DATA BETWEEN :DATA1 AND :DATA2
                          AND LF.IDUSO IS NOT DISTINCT FROM :IDUSO
                          AND CAST(LF.FONTE AS INTEGER) IS NOT DISTINCT FROM :V_FONTE_NUM
                          AND LF.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO), 0)
            - COALESCE((SELECT SUM(AF.VALOR_ANULACAO) FROM CON_LIQUIDACAO_ANULACAO_FONTE AF
                        JOIN CON_LIQUIDACAO_ANULACAO A ON (A.LANU_CODIGO = AF.LANU_CODIGO
                            AND A.EMP_N_EMPENHO = AF.EMP_N_EMPENHO AND A.ENT_CODIGO = AF.ENT_CODIGO
                            AND A.EXE_ANO = AF.EXE_ANO)
                        WHERE AF.EMP_N_EMPENHO = :NEMP AND AF.ENT_CODIGO = :ENT
                          AND AF.EXE_ANO = :EXERCICIO AND A.LANU_DATA BETWEEN :DATA1 AND :DATA2
                          AND AF.IDUSO IS NOT DISTINCT FROM :IDUSO
                          AND CAST(AF.FONTE AS INTEGER) IS NOT DISTINCT FROM :V_FONTE_NUM
                          AND AF.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO), 0);
        PAGO = COALESCE((SELECT SUM(PF.VALOR) FROM CON_PAGAMENTO_FONTE PF
                         JOIN CON_PAGAMENTO P ON (P.PAG_NUMERO = PF.PAG_NUMERO
                             AND P.EMP_N_EMPENHO = PF.EMP_N_EMPENHO AND P.ENT_CODIGO = PF.ENT_CODIGO
                             AND P.EXE_ANO = PF.EXE_ANO)
                         WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.ENT_CODIGO = :ENT
                           AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO = 'F'
                           AND P.PAG_DATA BETWEEN :DATA1 AND :DATA2
                           AND PF.IDUSO IS NOT DISTINCT FROM :IDUSO
                           AND PF.FONTE IS NOT DISTINCT FROM :V_FONTE_NUM
                           AND PF.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO), 0)
            - COALESCE((SELECT SUM(PF.ANULADO) FROM CON_PAGAMENTO_ANUL_FONTE PF
                        JOIN CON_PAGAMENTO_ANUL P ON (P.PANU_NUMERO = PF.PANU_NUMERO
                            AND P.PAG_NUMERO = PF.PAG_NUMERO AND P.EMP_N_EMPENHO = PF.EMP_N_EMPENHO
                            AND P.ENT_CODIGO = PF.ENT_CODIGO AND P.EXE_ANO = PF.EXE_ANO)
                        WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.ENT_CODIGO = :ENT
                          AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO = 'F'
                          AND P.DATA_ANULACAO BETWEEN :DATA1 AND :DATA2
                          AND PF.IDUSO IS NOT DISTINCT FROM :IDUSO
                          AND PF.FONTE IS NOT DISTINCT FROM :V_FONTE_NUM
                          AND PF.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO), 0);
        V_PRIMEIRA = (SELECT MIN(X.ID) FROM CON_EMPENHO_FONTE X WHERE X.EMP_N_EMPENHO = :NEMP
                      AND X.ENT_CODIGO = :ENT AND X.EXE_ANO = :EXERCICIO);
        RETENCAO = 0;
        -- What the commitment paid is its execution's (TORVANE_EMPENHO_MOVIMENTO): the bank
        -- lines of its payments give each source its share, and what no bank line carries (the
        -- withholdings, the liquidations' withholding payments) goes on its first source.
        IF (V_PRIMEIRA = V_ID_FONTE) THEN
            PAGO = PAGO
                + COALESCE((SELECT M.VPAGO
                            FROM TORVANE_EMPENHO_MOVIMENTO(:V_ID_EMPENHO, :DATA1, :DATA2) M), 0)
                - COALESCE((SELECT SUM(PF.VALOR) FROM CON_PAGAMENTO_FONTE PF
                            JOIN CON_PAGAMENTO P ON (P.PAG_NUMERO = PF.PAG_NUMERO
                                AND P.EMP_N_EMPENHO = PF.EMP_N_EMPENHO
                                AND P.ENT_CODIGO = PF.ENT_CODIGO AND P.EXE_ANO = PF.EXE_ANO)
                            WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.ENT_CODIGO = :ENT
                              AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO = 'F'
                              AND P.PAG_DATA BETWEEN :DATA1 AND :DATA2), 0)
                + COALESCE((SELECT SUM(PF.ANULADO) FROM CON_PAGAMENTO_ANUL_FONTE PF
                            JOIN CON_PAGAMENTO_ANUL P ON (P.PANU_NUMERO = PF.PANU_NUMERO
                                AND P.PAG_NUMERO = PF.PAG_NUMERO
                                AND P.EMP_N_EMPENHO = PF.EMP_N_EMPENHO
                                AND P.ENT_CODIGO = PF.ENT_CODIGO AND P.EXE_ANO = PF.EXE_ANO)
                            WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.ENT_CODIGO = :ENT
                              AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO = 'F'
                              AND P.DATA_ANULACAO BETWEEN :DATA1 AND :DATA2), 0);
        IF (V_PRIMEIRA = V_ID_FONTE) THEN
            RETENCAO = COALESCE((SELECT SUM(PF.VALOR) FROM CON_PAGAMENTO_FONTE PF
                                 JOIN CON_PAGAMENTO P ON (P.PAG_NUMERO = PF.PAG_NUMERO
                                     AND P.EMP_N_EMPENHO = PF.EMP_N_EMPENHO
                                     AND P.ENT_CODIGO = PF.ENT_CODIGO AND P.EXE_ANO = PF.EXE_ANO)
                                 WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.ENT_CODIGO = :ENT
                                   AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO IN ('O', 'E')
                                   AND P.PAG_DATA BETWEEN :DATA1 AND :DATA2), 0);
        COC_CODIGO = COALESCE((SELECT FIRST 1 PF.COC_CODIGO FROM CON_PAGAMENTO_FONTE PF
                               WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.ENT_CODIGO = :ENT
                                 AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO = 'F'
                                 AND PF.IDUSO IS NOT DISTINCT FROM :IDUSO
                                 AND PF.FONTE IS NOT DISTINCT FROM :V_FONTE_NUM
                                 AND PF.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO
                               ORDER BY PF.PAG_NUMERO DESC, PF.SEQ DESC), 0);
        PAG_DATA = (SELECT MAX(P.PAG_DATA) FROM CON_PAGAMENTO P WHERE P.EMP_N_EMPENHO = :NEMP
                    AND P.ENT_CODIGO = :ENT AND P.EXE_ANO = :EXERCICIO);
        REQUISICAO = (SELECT MAX(R.NRREQUISICAO) FROM CON_REQUISICAO R
                      WHERE R.EMP_N_EMPENHO = :NEMP AND R.ENT_CODIGO = :ENT
                        AND R.EXE_ANO = :EXERCICIO);
        SUSPEND;
    END

    IF (TIPO IS DISTINCT FROM 'E') THEN
    FOR SELECT E.EMP_N_EMPENHO, E.EMP_ANO, E.ENT_CODIGO, B.ENT_NOME, E.CRE_CODIGO, C.CRE_NOME,
               E.EMP_TIPO_EMPENHO, E.EMP_DATA, CAST(LEFT(E.EMP_HISTORICO, 1000) AS VARCHAR(1000)),
               E.DES_CODREDUZIDO, E.DES_ORGAO, E.DES_UNIDADE, E.DES_FUNCAO, E.DES_SUBFUNCAO,
               E.DES_PROGRAMA, E.DES_PROJAT,
               E.DES_C1 || '.' || E.DES_C2 || '.' || E.DES_C3 || '.' || E.DES_C4 || '.'
               || COALESCE(E.DES_C5, '00') || '.' || COALESCE(E.DES_C6, '00'),
               E.DES_SUBELEMENTO, E.TDESP_CODIGO, E.EMP_NUM_LICITACAO, E.EMP_ANO_LICITACAO,
               E.EMP_MOD_LICITACAO, COALESCE(E.EMP_CDLICITACAO, 0),
               E.ID, EF.ID, EF.IDUSO, EF.FONTE, EF.DESDOBRAMENTO
        FROM CON_EMPENHO_RESTOS E
        JOIN CON_EMPENHO_RESTOS_FONTE EF ON (EF.EMP_N_EMPENHO = E.EMP_N_EMPENHO
            AND EF.EMP_ANO = E.EMP_ANO AND EF.ENT_CODIGO = E.ENT_CODIGO AND EF.EXE_ANO = E.EXE_ANO)
        LEFT JOIN CON_ENTIDADE B ON (B.ENT_CODIGO = E.ENT_CODIGO)
        LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)
        WHERE E.EXE_ANO = :EXERCICIO
          AND POSITION(',' || E.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND (:CREDOR IS NULL OR E.CRE_CODIGO = :CREDOR)
          AND (:EMP_DATA1 IS NULL OR E.EMP_DATA >= :EMP_DATA1)
          AND (:EMP_DATA2 IS NULL OR E.EMP_DATA <= :EMP_DATA2)
          AND :EMPENHO IS NULL
        ORDER BY E.ENT_CODIGO, E.EMP_ANO, E.EMP_N_EMPENHO, EF.ID
        INTO :NEMP, :EMP_ANO, :ENT, :ENT_NOME, :CRE_CODIGO, :CRE_NOME, :EMP_TIPO_EMPENHO,
             :EMP_DATA, :HISTORICO, :DES_CODREDUZIDO, :DES_ORGAO, :DES_UNIDADE, :DES_FUNCAO,
             :DES_SUBFUNCAO, :DES_PROGRAMA, :DES_PROJAT, :NATUREZA, :DES_SUBELEMENTO,
             :TDESP_CODIGO, :EMP_NUM_LICITACAO, :EMP_ANO_LICITACAO, :EMP_MOD_LICITACAO,
             :EMP_COD_LICITACAO, :V_ID_EMPENHO, :V_ID_FONTE, :IDUSO, :FONTE, :DESDOBRAMENTO
    DO
    BEGIN
        TP_EMPENHO = 'R';
        COMPRA_DIRETA = 'N';
        V_FONTE_NUM = IIF(TRIM(COALESCE(FONTE, '')) SIMILAR TO '[0-9]+', CAST(TRIM(FONTE) AS INTEGER), NULL);
        TIPO_EMPENHO = CASE EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'
                            WHEN 3 THEN 'Estimativa' ELSE '' END;
        DES_PROJAT_DESCRICAO = (SELECT FIRST 1 P.PRJ_DESCRICAO FROM TBO_PROJAT P
                                WHERE P.PRJ_PROJAT = :DES_PROJAT AND P.EXE_ANO = :EMP_ANO);
        TIPO_DESPESA = (SELECT FIRST 1 T.TDES_DESCRICAO FROM CON_TIPO_DESPESA T
                        WHERE T.TDES_CODIGO = :TDESP_CODIGO);
        -- The source's figures are the restos ledger's: inscribed, and what the period's
        -- annulments, liquidations and payments took of it (the processed share counts as
        -- liquidated in its year).
        EMP = 0;
        ANUL = 0;
        LIQ = 0;
        PAGO = 0;
        FOR SELECT R.TIPO, R.INSCRITO, R.ANULADO, R.LIQUIDADO, R.PAGO
            FROM TORVANE_RESTOS_EMPENHOS(',' || :ENT || ',', :EXERCICIO, :DATA2, 0, :V_ID_EMPENHO) R
            WHERE R.FONTE_IDUSO IS NOT DISTINCT FROM :IDUSO
              AND CAST(R.FONTE_RECURSOS AS INTEGER) IS NOT DISTINCT FROM :V_FONTE_NUM
              AND R.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO
            INTO :V_TIPO, :V_INSCRITO, :V_ANULADO, :V_LIQUIDADO, :V_PAGO
        DO
        BEGIN
            EMP = EMP + V_INSCRITO;
            ANUL = ANUL + V_ANULADO;
            LIQ = LIQ + V_LIQUIDADO;
            PAGO = PAGO + V_PAGO;
        END
        IF (DATA1 IS NOT NULL) THEN
            FOR SELECT R.TIPO, R.ANULADO, R.LIQUIDADO, R.PAGO
                FROM TORVANE_RESTOS_EMPENHOS(',' || :ENT || ',', :EXERCICIO, :DATA1 - 1, 0,
                                             :V_ID_EMPENHO) R
                WHERE R.FONTE_IDUSO IS NOT DISTINCT FROM :IDUSO
                  AND CAST(R.FONTE_RECURSOS AS INTEGER) IS NOT DISTINCT FROM :V_FONTE_NUM
                  AND R.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO
                INTO :V_TIPO, :V_ANULADO, :V_LIQUIDADO, :V_PAGO
            DO
            BEGIN
                ANUL = ANUL - V_ANULADO;
                PAGO = PAGO - V_PAGO;
                IF (V_TIPO = 'NP') THEN
                    LIQ = LIQ - V_LIQUIDADO;
            END
        V_PRIMEIRA = (SELECT MIN(X.ID) FROM CON_EMPENHO_RESTOS_FONTE X
                      WHERE X.EMP_N_EMPENHO = :NEMP AND X.EMP_ANO = :EMP_ANO
                        AND X.ENT_CODIGO = :ENT AND X.EXE_ANO = :EXERCICIO);
        RETENCAO = 0;
        IF (V_PRIMEIRA = V_ID_FONTE) THEN
            RETENCAO = COALESCE((SELECT SUM(PF.VALOR) FROM CON_PAGAMENTO_RESTOS_FONTE PF
                                 JOIN CON_PAGAMENTO_RESTOS P ON (P.PAG_NUMERO = PF.PAG_NUMERO
                                     AND P.EMP_N_EMPENHO = PF.EMP_N_EMPENHO
                                     AND P.EMP_ANO = PF.EMP_ANO AND P.ENT_CODIGO = PF.ENT_CODIGO
                                     AND P.EXE_ANO = PF.EXE_ANO)
                                 WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.EMP_ANO = :EMP_ANO
                                   AND PF.ENT_CODIGO = :ENT AND PF.EXE_ANO = :EXERCICIO
                                   AND PF.TIPO IN ('O', 'E')
                                   AND P.PAG_DATA BETWEEN :DATA1 AND :DATA2), 0);
        COC_CODIGO = COALESCE((SELECT FIRST 1 PF.COC_CODIGO FROM CON_PAGAMENTO_RESTOS_FONTE PF
                               WHERE PF.EMP_N_EMPENHO = :NEMP AND PF.EMP_ANO = :EMP_ANO
                                 AND PF.ENT_CODIGO = :ENT AND PF.EXE_ANO = :EXERCICIO
                                 AND PF.TIPO = 'F' AND PF.IDUSO IS NOT DISTINCT FROM :IDUSO
                                 AND CAST(PF.FONTE AS INTEGER) IS NOT DISTINCT FROM :V_FONTE_NUM
                                 AND PF.DESDOBRAMENTO IS NOT DISTINCT FROM :DESDOBRAMENTO
                               ORDER BY PF.PAG_NUMERO DESC, PF.SEQ DESC), 0);
        PAG_DATA = (SELECT MAX(P.PAG_DATA) FROM CON_PAGAMENTO_RESTOS P
                    WHERE P.EMP_N_EMPENHO = :NEMP AND P.EMP_ANO = :EMP_ANO
                      AND P.ENT_CODIGO = :ENT AND P.EXE_ANO = :EXERCICIO);
        REQUISICAO = NULL;
        SUSPEND;
    END
END^

-- The commitments of a selection by source (the expense-type and bank-account lists):
-- TORVANE_EMPENHO_FONTES of the working entity, or with CONSOLIDADO 1 of the list ",1,3,",
-- narrowed by the ranges (the years ANO1..ANO2 apply to the restos only), by TIPO_CREDOR (1 the
-- exercise's commitments, 2 the restos, any other both) and by TIPO_CONS (1 keeps the rows with
-- PAGO <> 0, 2 those with APAGAR <> 0). APAGAR is what of the source is committed and not paid;
-- the TOTAL_ columns are the whole commitment's; EMP_CDDOCUMENTO to PRODUTOR_RURAL the
-- commitment's document, process, contract and tender and its creditor's rural-producer mark.
-- TIPO_RESTO and the last flag have no meaning here.
CREATE OR ALTER PROCEDURE CON_SEL_EMP_JUNTA (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    ANO1 INTEGER,
    ANO2 INTEGER,
    ORGAO1 VARCHAR(10),
    ORGAO2 VARCHAR(10),
    UNIDADE1 VARCHAR(10),
    UNIDADE2 VARCHAR(10),
    CRED1 INTEGER,
    CRED2 INTEGER,
    EMP1 INTEGER,
    EMP2 INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    TIPO_CONS INTEGER,
    TIPO_RESTO INTEGER,
    CONSOLIDADO INTEGER,
    ENTIDADES VARCHAR(2000),
    TIPO_CREDOR INTEGER,
    OPCAO VARCHAR(1) = 'S')
RETURNS (
    TP_EMPENHO VARCHAR(1),
    NEMP INTEGER,
    EMP_ANO INTEGER,
    ENT INTEGER,
    ENT_NOME VARCHAR(250),
    CRE_CODIGO INTEGER,
    CREDOR VARCHAR(270),
    EMP_TIPO_EMPENHO INTEGER,
    TIPO_EMPENHO VARCHAR(20),
    EMP_DATA DATE,
    HISTORICO VARCHAR(1000),
    EMP NUMERIC(15, 2),
    ANUL NUMERIC(15, 2),
    LIQ NUMERIC(15, 2),
    PAGO NUMERIC(15, 2),
    APAGAR NUMERIC(15, 2),
    TOTAL_EMP NUMERIC(15, 2),
    TOTAL_ANUL NUMERIC(15, 2),
    TOTAL_LIQ NUMERIC(15, 2),
    TOTAL_PAGO NUMERIC(15, 2),
    TOTAL_APAGAR NUMERIC(15, 2),
    DES_CODREDUZIDO INTEGER,
    CODIGO_TIPO_DESPESA INTEGER,
    COMPRA_DIRETA VARCHAR(1),
    TIPO_DESPESA VARCHAR(250),
    NATUREZA VARCHAR(70),
    NAT_DESPESA VARCHAR(70),
    DES_ORGAO VARCHAR(10),
    DES_UNIDADE VARCHAR(10),
    DES_SUBELEMENTO VARCHAR(10),
    DES_FUNCAO VARCHAR(10),
    DES_SUBFUNCAO VARCHAR(10),
    DES_PROJAT VARCHAR(10),
    DES_PROJAT_DESCRICAO VARCHAR(250),
    RETENCAO NUMERIC(15, 2),
    IDUSO INTEGER,
    FONTE VARCHAR(3),
    DESDOBRAMENTO INTEGER,
    FONTE_RECURSOS VARCHAR(20),
    COC_CODIGO INTEGER,
    REQUISICAO VARCHAR(30),
    EMP_CDDOCUMENTO INTEGER,
    EMP_NRPROCESSO VARCHAR(50),
    COD_CONTRATO VARCHAR(30),
    ANO_CONTRATO INTEGER,
    ID_CONTRATO INTEGER,
    EMP_NUM_LICITACAO INTEGER,
    EMP_ANO_LICITACAO INTEGER,
    EMP_MOD_LICITACAO INTEGER,
    PRODUTOR_RURAL VARCHAR(1))
AS
DECLARE VARIABLE V_ENTIDADES VARCHAR(2000);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_SEL_EMP_JUNTA',
        ENTIDADE || ',' || EXERCICIO || ',' || ANO1 || ',' || ANO2 || ',' || ORGAO1 || ','
        || ORGAO2 || ',' || UNIDADE1 || ',' || UNIDADE2 || ',' || CRED1 || ',' || CRED2 || ','
        || EMP1 || ',' || EMP2 || ',' || DATA1 || ',' || DATA2 || ',' || TIPO_CONS || ','
        || TIPO_RESTO || ',' || CONSOLIDADO || ',' || ENTIDADES || ',' || TIPO_CREDOR || ','
        || OPCAO);
    V_ENTIDADES = IIF(CONSOLIDADO = 1, REPLACE(ENTIDADES, ' ', ''), ',' || ENTIDADE || ',');
    FOR SELECT F.TP_EMPENHO, F.NEMP, F.EMP_ANO, F.ENT, F.ENT_NOME, F.CRE_CODIGO,
               F.CRE_CODIGO || ' - ' || COALESCE(F.CRE_NOME, ''), F.EMP_TIPO_EMPENHO,
               F.TIPO_EMPENHO, F.EMP_DATA, F.HISTORICO, F.EMP, F.ANUL, F.LIQ, F.PAGO,
               F.EMP - F.ANUL - F.PAGO,
               SUM(F.EMP) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               SUM(F.ANUL) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               SUM(F.LIQ) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               SUM(F.PAGO) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               SUM(F.EMP - F.ANUL - F.PAGO) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               F.DES_CODREDUZIDO, F.TDESP_CODIGO, F.COMPRA_DIRETA, F.TIPO_DESPESA, F.NATUREZA,
               F.NATUREZA, F.DES_ORGAO, F.DES_UNIDADE, F.DES_SUBELEMENTO, F.DES_FUNCAO,
               F.DES_SUBFUNCAO, F.DES_PROJAT, F.DES_PROJAT_DESCRICAO, F.RETENCAO, F.IDUSO, F.FONTE,
               F.DESDOBRAMENTO,
               COALESCE(F.IDUSO, '') || LPAD(COALESCE(TRIM(F.FONTE), ''), 3, '0'),
               F.COC_CODIGO, F.REQUISICAO
        FROM TORVANE_EMPENHO_FONTES(:V_ENTIDADES, :EXERCICIO, :DATA1, :DATA2) F
        WHERE (F.TP_EMPENHO = 'E' OR F.EMP_ANO BETWEEN :ANO1 AND :ANO2)
          AND COALESCE(F.DES_ORGAO, '00') BETWEEN :ORGAO1 AND :ORGAO2
          AND COALESCE(F.DES_UNIDADE, '000') BETWEEN :UNIDADE1 AND :UNIDADE2
          AND COALESCE(F.CRE_CODIGO, 0) BETWEEN :CRED1 AND :CRED2
          AND F.NEMP BETWEEN :EMP1 AND :EMP2
          AND (COALESCE(:TIPO_CREDOR, 0) NOT IN (1, 2)
               OR (:TIPO_CREDOR = 1 AND F.TP_EMPENHO = 'E')
               OR (:TIPO_CREDOR = 2 AND F.TP_EMPENHO = 'R'))
        INTO :TP_EMPENHO, :NEMP, :EMP_ANO, :ENT, :ENT_NOME, :CRE_CODIGO, :CREDOR,
             :EMP_TIPO_EMPENHO, :TIPO_EMPENHO, :EMP_DATA, :HISTORICO, :EMP, :ANUL, :LIQ, :PAGO,
             :APAGAR, :TOTAL_EMP, :TOTAL_ANUL, :TOTAL_LIQ, :TOTAL_PAGO, :TOTAL_APAGAR,
             :DES_CODREDUZIDO, :CODIGO_TIPO_DESPESA, :COMPRA_DIRETA, :TIPO_DESPESA, :NATUREZA,
             :NAT_DESPESA, :DES_ORGAO, :DES_UNIDADE, :DES_SUBELEMENTO, :DES_FUNCAO,
             :DES_SUBFUNCAO, :DES_PROJAT, :DES_PROJAT_DESCRICAO, :RETENCAO, :IDUSO, :FONTE,
             :DESDOBRAMENTO, :FONTE_RECURSOS, :COC_CODIGO, :REQUISICAO
    DO
        IF ((TIPO_CONS IS DISTINCT FROM 1 OR PAGO <> 0)
            AND (TIPO_CONS IS DISTINCT FROM 2 OR APAGAR <> 0)) THEN
        BEGIN
            -- The commitment's document, process, contract and tender, and whether its
            -- creditor is a rural producer.
            EMP_CDDOCUMENTO = NULL;
            EMP_NRPROCESSO = NULL;
            COD_CONTRATO = NULL;
            ANO_CONTRATO = NULL;
            ID_CONTRATO = NULL;
            EMP_NUM_LICITACAO = NULL;
            EMP_ANO_LICITACAO = NULL;
            EMP_MOD_LICITACAO = NULL;
            IF (TP_EMPENHO = 'E') THEN
                SELECT E.EMP_CDDOCUMENTO, E.EMP_NRPROCESSO, E.COD_CONTRATO, E.ANO_CONTRATO,
                       E.ID_CONTRATO, E.EMP_NUM_LICITACAO, E.EMP_ANO_LICITACAO,
                       E.EMP_MOD_LICITACAO
                FROM CON_EMPENHO E
                WHERE E.EMP_N_EMPENHO = :NEMP AND E.ENT_CODIGO = :ENT AND E.EXE_ANO = :EXERCICIO
                INTO :EMP_CDDOCUMENTO, :EMP_NRPROCESSO, :COD_CONTRATO, :ANO_CONTRATO,
                     :ID_CONTRATO, :EMP_NUM_LICITACAO, :EMP_ANO_LICITACAO, :EMP_MOD_LICITACAO;
            ELSE
                SELECT E.EMP_CDDOCUMENTO, E.EMP_NRPROCESSO, E.COD_CONTRATO, E.ANO_CONTRATO,
                       E.ID_CONTRATO, E.EMP_NUM_LICITACAO, E.EMP_ANO_LICITACAO,
                       E.EMP_MOD_LICITACAO
                FROM CON_EMPENHO_RESTOS E
                WHERE E.EMP_N_EMPENHO = :NEMP AND E.EMP_ANO = :EMP_ANO AND E.ENT_CODIGO = :ENT
                  AND E.EXE_ANO = :EXERCICIO
                INTO :EMP_CDDOCUMENTO, :EMP_NRPROCESSO, :COD_CONTRATO, :ANO_CONTRATO,
                     :ID_CONTRATO, :EMP_NUM_LICITACAO, :EMP_ANO_LICITACAO, :EMP_MOD_LICITACAO;
            PRODUTOR_RURAL = COALESCE((SELECT C.PRODUTOR_RURAL FROM CON_CREDOR C
                                       WHERE C.CRE_CODIGO = :CRE_CODIGO), 'N');
            SUSPEND;
        END
END^

-- The commitments of one creditor by source (the commitments-by-creditor list): the rows of
-- TORVANE_EMPENHO_FONTES of the working entity, or with CONSOLIDADO 1 of the list, whose
-- creditor is CREDOR, with TIPO_CONS as in CON_SEL_EMP_JUNTA. NEMP2 is the number with the
-- restos year ("123/2022"); FONTE_RECURSO the source's three digits, FONTE_RECURSOS the use
-- code, the source and the detailing code; LIQUIDADO what was liquidated, APAGAR what was
-- liquidated and not paid. VERSAO picks the procurement modality's description.
CREATE OR ALTER PROCEDURE CON_SEL_EMP_CRED_JUNTA (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    CREDOR INTEGER,
    TIPO_CONS INTEGER,
    CONSOLIDADO INTEGER,
    ENTIDADES VARCHAR(2000),
    VERSAO VARCHAR(2) = '')
RETURNS (
    ENT INTEGER,
    NEMP INTEGER,
    NEMP2 VARCHAR(30),
    EMP_ANO INTEGER,
    DESCR_TIPO VARCHAR(30),
    FUNCIONAL VARCHAR(120),
    EMP_DATA DATE,
    PAG_DATA DATE,
    EMP NUMERIC(15, 2),
    ANUL NUMERIC(15, 2),
    PAGO NUMERIC(15, 2),
    APAGAR NUMERIC(15, 2),
    LIQUIDADO NUMERIC(15, 2),
    TOTAL_LIQUIDADO NUMERIC(15, 2),
    TOTAL_EMP NUMERIC(15, 2),
    TOTAL_ANUL NUMERIC(15, 2),
    TOTAL_PAGO NUMERIC(15, 2),
    TOTAL_APAGAR NUMERIC(15, 2),
    TIPO2 VARCHAR(1),
    EMP_NUM_LICITACAO INTEGER,
    EMP_ANO_LICITACAO INTEGER,
    EMP_MOD_LICITACAO INTEGER,
    MLIC_DESCRICAO VARCHAR(250),
    IDUSO INTEGER,
    FONTE_RECURSO VARCHAR(3),
    DESDOBRAMENTO INTEGER,
    FONTE_RECURSOS VARCHAR(30),
    DES_CODREDUZIDO INTEGER,
    EMP_COD_LICITACAO INTEGER,
    DES_ORGAO VARCHAR(10),
    DES_UNIDADE VARCHAR(10),
    DES_PROJAT VARCHAR(10),
    DES_PROGRAMA VARCHAR(10),
    TDESP_CODIGO INTEGER,
    CRE_CODIGO INTEGER)
AS
DECLARE VARIABLE V_ENTIDADES VARCHAR(2000);
DECLARE VARIABLE V_FUNCAO VARCHAR(10);
DECLARE VARIABLE V_SUBFUNCAO VARCHAR(10);
DECLARE VARIABLE V_NATUREZA VARCHAR(70);
DECLARE VARIABLE V_TP VARCHAR(1);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_SEL_EMP_CRED_JUNTA',
        ENTIDADE || ',' || EXERCICIO || ',' || DATA1 || ',' || DATA2 || ',' || CREDOR || ','
        || TIPO_CONS || ',' || CONSOLIDADO || ',' || ENTIDADES || ',' || COALESCE(VERSAO, ''));
    V_ENTIDADES = IIF(CONSOLIDADO = 1, REPLACE(ENTIDADES, ' ', ''), ',' || ENTIDADE || ',');
    FOR SELECT F.TP_EMPENHO, F.ENT, F.NEMP, F.EMP_ANO, F.EMP_DATA, F.PAG_DATA, F.EMP, F.ANUL,
               F.PAGO, F.LIQ, F.EMP_NUM_LICITACAO, F.EMP_ANO_LICITACAO, F.EMP_MOD_LICITACAO,
               F.IDUSO, F.FONTE, F.DESDOBRAMENTO, F.DES_CODREDUZIDO, F.EMP_COD_LICITACAO,
               F.DES_ORGAO, F.DES_UNIDADE, F.DES_FUNCAO, F.DES_SUBFUNCAO, F.DES_PROGRAMA,
               F.DES_PROJAT, F.NATUREZA, F.TDESP_CODIGO,
               SUM(F.EMP) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               SUM(F.ANUL) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               SUM(F.PAGO) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP),
               SUM(F.LIQ) OVER (PARTITION BY F.TP_EMPENHO, F.ENT, F.EMP_ANO, F.NEMP)
        FROM TORVANE_EMPENHO_FONTES(:V_ENTIDADES, :EXERCICIO, :DATA1, :DATA2, :CREDOR) F
        INTO :V_TP, :ENT, :NEMP, :EMP_ANO, :EMP_DATA, :PAG_DATA, :EMP, :ANUL, :PAGO, :LIQUIDADO,
             :EMP_NUM_LICITACAO, :EMP_ANO_LICITACAO, :EMP_MOD_LICITACAO, :IDUSO, :FONTE_RECURSO,
             :DESDOBRAMENTO, :DES_CODREDUZIDO, :EMP_COD_LICITACAO, :DES_ORGAO, :DES_UNIDADE,
             :V_FUNCAO, :V_SUBFUNCAO, :DES_PROGRAMA, :DES_PROJAT, :V_NATUREZA, :TDESP_CODIGO,
             :TOTAL_EMP, :TOTAL_ANUL, :TOTAL_PAGO, :TOTAL_LIQUIDADO
    DO
    BEGIN
        CRE_CODIGO = CREDOR;
        TIPO2 = V_TP;
        DESCR_TIPO = IIF(V_TP = 'E', 'Empenho', 'Restos a Pagar');
        NEMP2 = IIF(V_TP = 'E', NEMP, NEMP || '/' || EMP_ANO);
        FUNCIONAL = COALESCE(DES_ORGAO, '') || '.' || COALESCE(DES_UNIDADE, '') || '-'
                    || COALESCE(V_FUNCAO, '') || '.' || COALESCE(V_SUBFUNCAO, '') || '.'
                    || COALESCE(DES_PROGRAMA, '') || '.' || COALESCE(DES_PROJAT, '') || '-'
                    || COALESCE(V_NATUREZA, '');
        MLIC_DESCRICAO = (SELECT FIRST 1 M.MLIC_DESCRICAO FROM TI_MODALIDADE_LICITACAO M
                          WHERE M.MLIC_CODIGO = :EMP_MOD_LICITACAO
                            AND COALESCE(M.VERSAO_ESTADO, '') = COALESCE(:VERSAO, ''));
        FONTE_RECURSOS = COALESCE(IDUSO, '') || LPAD(COALESCE(TRIM(FONTE_RECURSO), ''), 3, '0')
                         || '.' || LPAD(COALESCE(DESDOBRAMENTO, 0), 7, '0');
        APAGAR = LIQUIDADO - PAGO;
        TOTAL_APAGAR = TOTAL_LIQUIDADO - TOTAL_PAGO;
        IF ((TIPO_CONS IS DISTINCT FROM 1 OR PAGO <> 0)
            AND (TIPO_CONS IS DISTINCT FROM 2 OR APAGAR <> 0)) THEN
            SUSPEND;
    END
END^

-- The payments of one commitment in the period: of the exercise's commitment NEMP when the
-- year is 0, 1999 or null, otherwise of the restos commitment NEMP of that year. With SEPARAR
-- 'N' one row per payment (PAG_VALOR the payment, RETENCAO what it withheld, the first source
-- paid); with 'S' one row per line of the payment: a source line (TIPO 'F', its bank account's
-- share) or a withholding line (TIPO 'O' or 'E', FONTE_RECURSOS "Retenção", its amount in
-- RETENCAO). LIQUIDACAO above 0 keeps that liquidation's payments only.
CREATE OR ALTER PROCEDURE CON_SEL_PAG_CRED (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    NEMP INTEGER,
    ANO INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    LIQUIDACAO INTEGER,
    SEPARAR VARCHAR(1) = 'N')
RETURNS (
    EMP_N_EMPENHO INTEGER,
    EMP_ANO INTEGER,
    LIQ_NUMERO INTEGER,
    PAG_NUMERO INTEGER,
    PAG_DATA DATE,
    PAG_VALOR NUMERIC(15, 2),
    RETENCAO NUMERIC(15, 2),
    TIPO VARCHAR(1),
    FONTE_RECURSOS VARCHAR(30),
    DETALHAMENTO INTEGER,
    DETALHAMENTO_LIQ INTEGER,
    PAG_HISTORICO VARCHAR(1000),
    EMP_NUM_LICITACAO INTEGER,
    EMP_ANO_LICITACAO INTEGER,
    EMP_MOD_LICITACAO INTEGER)
AS
DECLARE VARIABLE V_RESTOS INTEGER;
DECLARE VARIABLE V_TIPO VARCHAR(1);
DECLARE VARIABLE V_IDUSO INTEGER;
DECLARE VARIABLE V_FONTE INTEGER;
DECLARE VARIABLE V_VALOR NUMERIC(15, 2);
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_SEL_PAG_CRED',
        ENTIDADE || ',' || EXERCICIO || ',' || NEMP || ',' || COALESCE(ANO, '') || ',' || DATA1
        || ',' || DATA2 || ',' || LIQUIDACAO || ',' || SEPARAR);
    V_RESTOS = IIF(COALESCE(ANO, 0) IN (0, 1999), 0, 1);
    IF (V_RESTOS = 0) THEN
        FOR SELECT P.EMP_N_EMPENHO, 0, P.LIQ_NUMERO, P.PAG_NUMERO, P.PAG_DATA, P.PAG_VALOR,
                   CAST(LEFT(P.PAG_HISTORICO, 1000) AS VARCHAR(1000)),
                   E.EMP_NUM_LICITACAO, E.EMP_ANO_LICITACAO, E.EMP_MOD_LICITACAO
            FROM CON_PAGAMENTO P
            JOIN CON_EMPENHO E ON (E.EMP_N_EMPENHO = P.EMP_N_EMPENHO
                AND E.ENT_CODIGO = P.ENT_CODIGO AND E.EXE_ANO = P.EXE_ANO)
            WHERE P.ENT_CODIGO = :ENTIDADE AND P.EXE_ANO = :EXERCICIO
              AND P.EMP_N_EMPENHO = :NEMP AND P.PAG_DATA BETWEEN :DATA1 AND :DATA2
              AND (COALESCE(:LIQUIDACAO, 0) = 0 OR P.LIQ_NUMERO = :LIQUIDACAO)
            ORDER BY P.PAG_NUMERO
            INTO :EMP_N_EMPENHO, :EMP_ANO, :LIQ_NUMERO, :PAG_NUMERO, :PAG_DATA, :PAG_VALOR,
                 :PAG_HISTORICO, :EMP_NUM_LICITACAO, :EMP_ANO_LICITACAO, :EMP_MOD_LICITACAO
        DO
        BEGIN
            DETALHAMENTO_LIQ = (SELECT FIRST 1 LF.DESDOBRAMENTO FROM CON_LIQUIDACAO_FONTE LF
                                WHERE LF.LIQ_NUMERO = :LIQ_NUMERO AND LF.EMP_N_EMPENHO = :NEMP
                                  AND LF.ENT_CODIGO = :ENTIDADE AND LF.EXE_ANO = :EXERCICIO
                                ORDER BY LF.ID);
            IF (SEPARAR = 'S') THEN
            BEGIN
                FOR SELECT PF.TIPO, PF.IDUSO, PF.FONTE, PF.DESDOBRAMENTO, PF.VALOR
                    FROM CON_PAGAMENTO_FONTE PF
                    WHERE PF.PAG_NUMERO = :PAG_NUMERO AND PF.EMP_N_EMPENHO = :NEMP
                      AND PF.ENT_CODIGO = :ENTIDADE AND PF.EXE_ANO = :EXERCICIO
                    ORDER BY PF.SEQ, PF.ID
                    INTO :V_TIPO, :V_IDUSO, :V_FONTE, :DETALHAMENTO, :V_VALOR
                DO
                BEGIN
                    TIPO = V_TIPO;
                    IF (V_TIPO = 'F') THEN
                    BEGIN
                        PAG_VALOR = V_VALOR;
                        RETENCAO = 0;
                        FONTE_RECURSOS = COALESCE(V_IDUSO, '') || LPAD(COALESCE(V_FONTE, ''), 3, '0');
                    END
                    ELSE
                    BEGIN
                        PAG_VALOR = 0;
                        RETENCAO = V_VALOR;
                        FONTE_RECURSOS = 'Retenção';
                    END
                    SUSPEND;
                END
            END
            ELSE
            BEGIN
                TIPO = NULL;
                RETENCAO = COALESCE((SELECT SUM(PF.VALOR) FROM CON_PAGAMENTO_FONTE PF
                                     WHERE PF.PAG_NUMERO = :PAG_NUMERO AND PF.EMP_N_EMPENHO = :NEMP
                                       AND PF.ENT_CODIGO = :ENTIDADE AND PF.EXE_ANO = :EXERCICIO
                                       AND PF.TIPO IN ('O', 'E')), 0);
                V_IDUSO = NULL;
                V_FONTE = NULL;
                DETALHAMENTO = NULL;
                SELECT FIRST 1 PF.IDUSO, PF.FONTE, PF.DESDOBRAMENTO FROM CON_PAGAMENTO_FONTE PF
                WHERE PF.PAG_NUMERO = :PAG_NUMERO AND PF.EMP_N_EMPENHO = :NEMP
                  AND PF.ENT_CODIGO = :ENTIDADE AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO = 'F'
                ORDER BY PF.SEQ, PF.ID
                INTO :V_IDUSO, :V_FONTE, :DETALHAMENTO;
                FONTE_RECURSOS = IIF(V_FONTE IS NULL, NULL,
                                     COALESCE(V_IDUSO, '') || LPAD(V_FONTE, 3, '0'));
                SUSPEND;
            END
        END
    ELSE
        FOR SELECT P.EMP_N_EMPENHO, P.EMP_ANO, CAST(NULL AS INTEGER), P.PAG_NUMERO, P.PAG_DATA,
                   P.PAG_VALOR, CAST(LEFT(P.PAG_HISTORICO, 1000) AS VARCHAR(1000)),
                   E.EMP_NUM_LICITACAO, E.EMP_ANO_LICITACAO, E.EMP_MOD_LICITACAO
            FROM CON_PAGAMENTO_RESTOS P
            LEFT JOIN CON_EMPENHO_RESTOS E ON (E.EMP_N_EMPENHO = P.EMP_N_EMPENHO
                AND E.EMP_ANO = P.EMP_ANO AND E.ENT_CODIGO = P.ENT_CODIGO
                AND E.EXE_ANO = P.EXE_ANO)
            WHERE P.ENT_CODIGO = :ENTIDADE AND P.EXE_ANO = :EXERCICIO
              AND P.EMP_N_EMPENHO = :NEMP AND P.EMP_ANO = :ANO
              AND P.PAG_DATA BETWEEN :DATA1 AND :DATA2
              AND (COALESCE(:LIQUIDACAO, 0) = 0
                   OR EXISTS(SELECT 1 FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO PL
                             WHERE PL.ID_PAGAMENTO = P.ID AND PL.LIQ_NUMERO = :LIQUIDACAO))
            ORDER BY P.PAG_NUMERO
            INTO :EMP_N_EMPENHO, :EMP_ANO, :LIQ_NUMERO, :PAG_NUMERO, :PAG_DATA, :PAG_VALOR,
                 :PAG_HISTORICO, :EMP_NUM_LICITACAO, :EMP_ANO_LICITACAO, :EMP_MOD_LICITACAO
        DO
        BEGIN
            DETALHAMENTO_LIQ = NULL;
            IF (SEPARAR = 'S') THEN
            BEGIN
                FOR SELECT PF.TIPO, PF.IDUSO, PF.FONTE, PF.DESDOBRAMENTO, PF.VALOR
                    FROM CON_PAGAMENTO_RESTOS_FONTE PF
                    WHERE PF.PAG_NUMERO = :PAG_NUMERO AND PF.EMP_N_EMPENHO = :NEMP
                      AND PF.EMP_ANO = :ANO AND PF.ENT_CODIGO = :ENTIDADE
                      AND PF.EXE_ANO = :EXERCICIO
                    ORDER BY PF.SEQ, PF.ID
                    INTO :V_TIPO, :V_IDUSO, :V_FONTE, :DETALHAMENTO, :V_VALOR
                DO
                BEGIN
                    TIPO = V_TIPO;
                    IF (V_TIPO = 'F') THEN
                    BEGIN
                        PAG_VALOR = V_VALOR;
                        RETENCAO = 0;
                        FONTE_RECURSOS = COALESCE(V_IDUSO, '') || LPAD(COALESCE(V_FONTE, ''), 3, '0');
                    END
                    ELSE
                    BEGIN
                        PAG_VALOR = 0;
                        RETENCAO = V_VALOR;
                        FONTE_RECURSOS = 'Retenção';
                    END
                    SUSPEND;
                END
            END
            ELSE
            BEGIN
                TIPO = NULL;
                RETENCAO = COALESCE((SELECT SUM(PF.VALOR) FROM CON_PAGAMENTO_RESTOS_FONTE PF
                                     WHERE PF.PAG_NUMERO = :PAG_NUMERO AND PF.EMP_N_EMPENHO = :NEMP
                                       AND PF.EMP_ANO = :ANO AND PF.ENT_CODIGO = :ENTIDADE
                                       AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO IN ('O', 'E')), 0);
                V_IDUSO = NULL;
                V_FONTE = NULL;
                DETALHAMENTO = NULL;
                SELECT FIRST 1 PF.IDUSO, PF.FONTE, PF.DESDOBRAMENTO FROM CON_PAGAMENTO_RESTOS_FONTE PF
                WHERE PF.PAG_NUMERO = :PAG_NUMERO AND PF.EMP_N_EMPENHO = :NEMP
                  AND PF.EMP_ANO = :ANO AND PF.ENT_CODIGO = :ENTIDADE
                  AND PF.EXE_ANO = :EXERCICIO AND PF.TIPO = 'F'
                ORDER BY PF.SEQ, PF.ID
                INTO :V_IDUSO, :V_FONTE, :DETALHAMENTO;
                FONTE_RECURSOS = IIF(V_FONTE IS NULL, NULL,
                                     COALESCE(V_IDUSO, '') || LPAD(V_FONTE, 3, '0'));
                SUSPEND;
            END
        END
END^
SET TERM ; ^

-- The APLIC text files of a period, as the audit court's export produced them: which files a
-- period gives, and what each holds, follow the court's layout rules, which no table of this
-- server describes, so the rows are the export's own record. A month above 0 with the third
-- argument 0 keeps that month's files; any other call every file of the exercise.
CREATE TABLE TORVANE_APLIC_GERAR_ARQUIVO_TXT (
    ID INTEGER NOT NULL,
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    MES INTEGER,
    PERIODO VARCHAR(30),
    ARQUIVO VARCHAR(100),
    DESCRICAO VARCHAR(250),
    CONSTRAINT PK_TORVANE_APLIC_ARQUIVO_TXT PRIMARY KEY (ID)
);

SET TERM ^ ;
CREATE OR ALTER PROCEDURE APLIC_GERAR_ARQUIVO_TXT (
    MES_REFERENCIA INTEGER,
    EXERCICIO INTEGER,
    TIPO INTEGER)
RETURNS (
    MES INTEGER,
    PERIODO VARCHAR(30),
    ARQUIVO VARCHAR(100),
    DESCRICAO VARCHAR(250))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('APLIC_GERAR_ARQUIVO_TXT',
        MES_REFERENCIA || ',' || EXERCICIO || ',' || TIPO);
    FOR SELECT A.MES, A.PERIODO, A.ARQUIVO, A.DESCRICAO FROM TORVANE_APLIC_GERAR_ARQUIVO_TXT A
        WHERE A.EXE_ANO = :EXERCICIO
          AND (COALESCE(:TIPO, 0) <> 0 OR COALESCE(:MES_REFERENCIA, 0) <= 0
               OR A.MES = :MES_REFERENCIA)
        ORDER BY A.MES, A.ARQUIVO
        INTO :MES, :PERIODO, :ARQUIVO, :DESCRICAO
    DO
        SUSPEND;
END^
SET TERM ; ^

GRANT ALL ON TORVANE_APLIC_GERAR_ARQUIVO_TXT TO ROLE SUBADMIN;
GRANT SELECT ON TORVANE_APLIC_GERAR_ARQUIVO_TXT TO PROCEDURE APLIC_GERAR_ARQUIVO_TXT;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE APLIC_GERAR_ARQUIVO_TXT;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE CON_SEL_EMP_JUNTA;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE CON_SEL_EMP_CRED_JUNTA;
GRANT EXECUTE ON PROCEDURE TORVANE_REGISTRA_CHAMADA TO PROCEDURE CON_SEL_PAG_CRED;
GRANT EXECUTE ON PROCEDURE TORVANE_EMPENHO_FONTES TO PROCEDURE CON_SEL_EMP_JUNTA;
GRANT EXECUTE ON PROCEDURE TORVANE_EMPENHO_FONTES TO PROCEDURE CON_SEL_EMP_CRED_JUNTA;
GRANT SELECT ON TI_MODALIDADE_LICITACAO TO PROCEDURE CON_SEL_EMP_CRED_JUNTA;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT EXECUTE ON PROCEDURE TORVANE_EMPENHO_MOVIMENTO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT EXECUTE ON PROCEDURE TORVANE_RESTOS_EMPENHOS TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_EMPENHO_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_ENTIDADE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_CREDOR TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON TBO_DESPESA TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON TBO_PROJAT TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_TIPO_DESPESA TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_EMPENHO_ANULACAO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_EMPENHO_ANULACAO_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO_ANULACAO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO_ANULACAO_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO_ANUL TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO_ANUL_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_REQUISICAO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_EMPENHO_RESTOS TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO_RESTOS_LIQUIDACAO TO PROCEDURE CON_SEL_PAG_CRED;
GRANT SELECT ON CON_EMPENHO_RESTOS_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_EMPENHO_RESTOS_ANULACAO TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_EMPENHO_RESTOS_ANULACAO_FON TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO_RESTOS_ANUL TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_LIQUIDACAO_RES_ANUL_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO_RESTOS TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO_RESTOS_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO_RESTOS_ANUL_FONTE TO PROCEDURE TORVANE_EMPENHO_FONTES;
GRANT SELECT ON CON_PAGAMENTO TO PROCEDURE CON_SEL_PAG_CRED;
GRANT SELECT ON CON_PAGAMENTO_FONTE TO PROCEDURE CON_SEL_PAG_CRED;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE CON_SEL_PAG_CRED;
GRANT SELECT ON CON_LIQUIDACAO_FONTE TO PROCEDURE CON_SEL_PAG_CRED;
GRANT SELECT ON CON_PAGAMENTO_RESTOS TO PROCEDURE CON_SEL_PAG_CRED;
GRANT SELECT ON CON_PAGAMENTO_RESTOS_FONTE TO PROCEDURE CON_SEL_PAG_CRED;
GRANT SELECT ON CON_EMPENHO_RESTOS TO PROCEDURE CON_SEL_PAG_CRED;
GRANT EXECUTE ON PROCEDURE TORVANE_EMPENHO_FONTES TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_SEL_EMP_JUNTA TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_SEL_EMP_CRED_JUNTA TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_SEL_PAG_CRED TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE APLIC_GERAR_ARQUIVO_TXT TO ROLE SUBADMIN;
GRANT SELECT ON CON_EMPENHO TO PROCEDURE CON_SEL_EMP_JUNTA;
GRANT SELECT ON CON_EMPENHO_RESTOS TO PROCEDURE CON_SEL_EMP_JUNTA;
GRANT SELECT ON CON_CREDOR TO PROCEDURE CON_SEL_EMP_JUNTA;
