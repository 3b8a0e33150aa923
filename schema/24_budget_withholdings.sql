-- The withholdings and DIRF statements' procedures. The withholdings on payments and the
-- payments that bear them are computed from the payments (CON_PAGAMENTO) and their splits
-- (CON_PAGAMENTO_FONTE, TIPO 'E': a withholding that becomes an extra-budget receipt of the
-- account type TCE_CODIGO), with the commitment's creditor and appropriation. ENT1 and ENT2
-- bound the entity and ENTIDADES (",1,2,") lists it; a null date takes in every day.

SET TERM ^ ;

-- A row per withholding of a payment of the exercise made in DATA1 to DATA2 to a creditor of
-- CRED1 to CRED2: its account type, the appropriation's organ, unit, source and unfolding, the
-- creditor, the payment (PAG_VALOR, less what was annulled) and what was withheld (MOV_VALOR,
-- less what was annulled). The account-type ranges (REC1/REC2, REC_NLANC1/REC_NLANC2) are the
-- statement's to apply: the procedure takes them and leaves them unused.
CREATE OR ALTER PROCEDURE CON_EXTRATO_RETENCAO (
    EXERCICIO INTEGER,
    ENT1 INTEGER,
    ENT2 INTEGER,
    CRED1 INTEGER,
    CRED2 INTEGER,
    REC1 INTEGER,
    REC2 INTEGER,
    REC_NLANC1 INTEGER,
    REC_NLANC2 INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    ENTIDADES VARCHAR(2000))
RETURNS (
    ENT_CODIGO INTEGER,
    TCE_CODIGO INTEGER,
    TCE_DESCRICAO VARCHAR(220),
    DES_ORGAO VARCHAR(10),
    DES_UNIDADE VARCHAR(10),
    CRE_CODIGO INTEGER,
    CRE_NOME VARCHAR(150),
    CRE_TIPO VARCHAR(10),
    CRE_IDENTIFICACAO VARCHAR(20),
    PAG_DATA DATE,
    PAG_NUMERO INTEGER,
    EMP_N_EMPENHO INTEGER,
    PAG_VALOR NUMERIC(15, 2),
    MOV_VALOR NUMERIC(15, 2),
    IDUSO INTEGER,
    FONTE VARCHAR(10),
    DESDOBRAMENTO INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_EXTRATO_RETENCAO',
        COALESCE(:EXERCICIO, 'null') || ', ' || COALESCE(:ENT1, 'null') || ', ' ||
        COALESCE(:ENT2, 'null') || ', ' || COALESCE(:CRED1, 'null') || ', ' ||
        COALESCE(:CRED2, 'null') || ', ' || COALESCE(:REC1, 'null') || ', ' ||
        COALESCE(:REC2, 'null') || ', ' || COALESCE(:REC_NLANC1, 'null') || ', ' ||
        COALESCE(:REC_NLANC2, 'null') || ', ' ||
        COALESCE(CAST(:DATA1 AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(CAST(:DATA2 AS VARCHAR(10)), 'null') || ', ' || COALESCE(:ENTIDADES, 'null'));
    FOR SELECT P.ENT_CODIGO, F.TCE_CODIGO, F.TCE_CODIGO || ' - ' || COALESCE(T.TCE_DESCRICAO, ''),
               D.DES_ORGAO, D.DES_UNIDADE, E.CRE_CODIGO, C.CRE_NOME,
               IIF(C.CRE_PESSOA = 'F', 'Física', 'Jurídica'),
               IIF(C.CRE_PESSOA = 'F', C.CRE_CPF, C.CRE_CNPJ), P.PAG_DATA, P.PAG_NUMERO,
               P.EMP_N_EMPENHO, COALESCE(P.PAG_VALOR, 0) - COALESCE(P.PAG_VALOR_ANULADO, 0),
               COALESCE(F.VALOR, 0) - COALESCE(F.ANULADO, 0), D.FONTE_IDUSO, D.FONTE_RECURSOS,
               D.DESDOBRAMENTO_FONTE
        FROM CON_PAGAMENTO_FONTE F
        JOIN CON_PAGAMENTO P ON (P.ID = F.ID_PAGAMENTO)
        JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO)
        LEFT JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)
        LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)
        LEFT JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = F.TCE_CODIGO)
        WHERE F.TIPO = 'E' AND P.EXE_ANO = :EXERCICIO
          AND P.ENT_CODIGO BETWEEN :ENT1 AND :ENT2
          AND POSITION(',' || P.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND E.CRE_CODIGO BETWEEN :CRED1 AND :CRED2
          AND (:DATA1 IS NULL OR P.PAG_DATA >= :DATA1)
          AND (:DATA2 IS NULL OR P.PAG_DATA <= :DATA2)
        INTO :ENT_CODIGO, :TCE_CODIGO, :TCE_DESCRICAO, :DES_ORGAO, :DES_UNIDADE, :CRE_CODIGO,
             :CRE_NOME, :CRE_TIPO, :CRE_IDENTIFICACAO, :PAG_DATA, :PAG_NUMERO, :EMP_N_EMPENHO,
             :PAG_VALOR, :MOV_VALOR, :IDUSO, :FONTE, :DESDOBRAMENTO
    DO
        SUSPEND;
END^

-- The payments of the exercise made in DATA1 to DATA2 to a creditor of CRED1 to CRED2 that bear
-- a withholding of an account type within TIPOEXTRA1 to TIPOEXTRA2 and REC1 to REC2, each once,
-- with what was paid (less what was annulled) and its appropriation's organ, unit, source and
-- unfolding. TIPO_PESSOA is the creditor's kind quoted ('Física' or 'Jurídica' with their
-- apostrophes), or empty for both.
CREATE OR ALTER PROCEDURE CON_EMPENHOS_EXTRATO_RETENCAO (
    EXERCICIO INTEGER,
    ENT1 INTEGER,
    ENT2 INTEGER,
    CRED1 INTEGER,
    CRED2 INTEGER,
    TIPOEXTRA1 INTEGER,
    TIPOEXTRA2 INTEGER,
    REC1 INTEGER,
    REC2 INTEGER,
    DATA1 DATE,
    DATA2 DATE,
    TIPO_PESSOA VARCHAR(20),
    ENTIDADES VARCHAR(2000))
RETURNS (
    ENT_CODIGO INTEGER,
    PAG_NUMERO INTEGER,
    EMP_N_EMPENHO INTEGER,
    PAG_DATA DATE,
    PAG_VALOR NUMERIC(15, 2),
    DES_ORGAO VARCHAR(10),
    DES_UNIDADE VARCHAR(10),
    IDUSO INTEGER,
    FONTE VARCHAR(10),
    DESDOBRAMENTO INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_EMPENHOS_EXTRATO_RETENCAO',
        COALESCE(:EXERCICIO, 'null') || ', ' || COALESCE(:ENT1, 'null') || ', ' ||
        COALESCE(:ENT2, 'null') || ', ' || COALESCE(:CRED1, 'null') || ', ' ||
        COALESCE(:CRED2, 'null') || ', ' || COALESCE(:TIPOEXTRA1, 'null') || ', ' ||
        COALESCE(:TIPOEXTRA2, 'null') || ', ' || COALESCE(:REC1, 'null') || ', ' ||
        COALESCE(:REC2, 'null') || ', ' ||
        COALESCE(CAST(:DATA1 AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(CAST(:DATA2 AS VARCHAR(10)), 'null') || ', ' ||
        COALESCE(:TIPO_PESSOA, 'null') || ', ' || COALESCE(:ENTIDADES, 'null'));
    FOR SELECT P.ENT_CODIGO, P.PAG_NUMERO, P.EMP_N_EMPENHO, P.PAG_DATA,
               COALESCE(P.PAG_VALOR, 0) - COALESCE(P.PAG_VALOR_ANULADO, 0), D.DES_ORGAO,
               D.DES_UNIDADE, D.FONTE_IDUSO, D.FONTE_RECURSOS, D.DESDOBRAMENTO_FONTE
        FROM CON_PAGAMENTO P
        JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO)
        LEFT JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)
        LEFT JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)
        WHERE P.EXE_ANO = :EXERCICIO
          AND P.ENT_CODIGO BETWEEN :ENT1 AND :ENT2
          AND POSITION(',' || P.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND E.CRE_CODIGO BETWEEN :CRED1 AND :CRED2
          AND (:DATA1 IS NULL OR P.PAG_DATA >= :DATA1)
          AND (:DATA2 IS NULL OR P.PAG_DATA <= :DATA2)
          AND (COALESCE(:TIPO_PESSOA, '') = ''
               OR :TIPO_PESSOA = '''' || TRIM(IIF(C.CRE_PESSOA = 'F', 'Física', 'Jurídica')) || '''')
          AND EXISTS(SELECT 1 FROM CON_PAGAMENTO_FONTE F
                     WHERE F.ID_PAGAMENTO = P.ID AND F.TIPO = 'E'
                       AND F.TCE_CODIGO BETWEEN :TIPOEXTRA1 AND :TIPOEXTRA2
                       AND F.TCE_CODIGO BETWEEN :REC1 AND :REC2)
        INTO :ENT_CODIGO, :PAG_NUMERO, :EMP_N_EMPENHO, :PAG_DATA, :PAG_VALOR, :DES_ORGAO,
             :DES_UNIDADE, :IDUSO, :FONTE, :DESDOBRAMENTO
    DO
        SUSPEND;
END^

SET TERM ; ^

-- The DIRF lines: per creditor and month, what was paid and the INSS, IRRF and ISS withheld.
-- Filled: which extra-budget account type withholds which of the three taxes is the customer's
-- own chart setting; no column of the account types this server keeps says it.
CREATE TABLE CON_EXTRATO_DIRF_DADOS (
    ENT_CODIGO INTEGER NOT NULL,
    EXE_ANO INTEGER NOT NULL,
    CRE_CODIGO INTEGER NOT NULL,
    CRE_NOME VARCHAR(150),
    CRE_TIPO VARCHAR(10),
    CRE_IDENTIFICACAO VARCHAR(20),
    PAG_MES INTEGER NOT NULL,
    PAG_VALOR NUMERIC(15, 2),
    INSS NUMERIC(15, 2),
    IRRF NUMERIC(15, 2),
    ISS NUMERIC(15, 2),
    LIQUIDO NUMERIC(15, 2)
);

GRANT ALL ON CON_EXTRATO_DIRF_DADOS TO ROLE SUBADMIN;

SET TERM ^ ;

CREATE OR ALTER PROCEDURE CON_EXTRATO_DIRF (
    EXERCICIO INTEGER,
    ENT1 INTEGER,
    ENT2 INTEGER,
    CRED1 INTEGER,
    CRED2 INTEGER,
    ENTIDADES VARCHAR(2000))
RETURNS (
    ENT_CODIGO INTEGER,
    CRE_CODIGO INTEGER,
    CRE_NOME VARCHAR(150),
    CRE_TIPO VARCHAR(10),
    CRE_IDENTIFICACAO VARCHAR(20),
    PAG_MES INTEGER,
    PAG_VALOR NUMERIC(15, 2),
    INSS NUMERIC(15, 2),
    IRRF NUMERIC(15, 2),
    ISS NUMERIC(15, 2),
    LIQUIDO NUMERIC(15, 2))
AS
BEGIN
    EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('CON_EXTRATO_DIRF',
        COALESCE(:EXERCICIO, 'null') || ', ' || COALESCE(:ENT1, 'null') || ', ' ||
        COALESCE(:ENT2, 'null') || ', ' || COALESCE(:CRED1, 'null') || ', ' ||
        COALESCE(:CRED2, 'null') || ', ' || COALESCE(:ENTIDADES, 'null'));
    FOR SELECT D.ENT_CODIGO, D.CRE_CODIGO, D.CRE_NOME, D.CRE_TIPO, D.CRE_IDENTIFICACAO,
               D.PAG_MES, D.PAG_VALOR, D.INSS, D.IRRF, D.ISS, D.LIQUIDO
        FROM CON_EXTRATO_DIRF_DADOS D
        WHERE D.EXE_ANO = :EXERCICIO AND D.ENT_CODIGO BETWEEN :ENT1 AND :ENT2
          AND POSITION(',' || D.ENT_CODIGO || ',' IN :ENTIDADES) > 0
          AND D.CRE_CODIGO BETWEEN :CRED1 AND :CRED2
        ORDER BY D.ENT_CODIGO, D.CRE_CODIGO, D.PAG_MES
        INTO :ENT_CODIGO, :CRE_CODIGO, :CRE_NOME, :CRE_TIPO, :CRE_IDENTIFICACAO, :PAG_MES,
             :PAG_VALOR, :INSS, :IRRF, :ISS, :LIQUIDO
    DO
        SUSPEND;
END^

SET TERM ; ^

GRANT EXECUTE ON PROCEDURE CON_EXTRATO_RETENCAO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_EMPENHOS_EXTRATO_RETENCAO TO ROLE SUBADMIN;
GRANT EXECUTE ON PROCEDURE CON_EXTRATO_DIRF TO ROLE SUBADMIN;
