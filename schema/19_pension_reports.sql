-- The statement (extrato) of the pension fund's investments, as a small stand-in of the
-- customer's procedure over the movement and investment tables.
--
-- Arguments: the entity and exercise of the movements; the period DATA_INICIAL to DATA_FINAL;
-- SALDO_ANTERIOR 'S' to open each investment with its balance before the period; the
-- investment by number, year and type, and the bank account (0 takes any); the funding
-- sources FONTE1 to FONTE2 (the whole range "0000" to "9999" takes each movement's total,
-- a narrower one its share of the sources within the range, leaving out the movements without
-- any). The bank statement passes a twelfth argument, the kind of source (TIPOFONTE), which
-- this stand-in takes and leaves unused.
--
-- One row per movement of the period, in date order within each investment (named
-- "<number>/<year> - tipo <type>" in INVESTIMENTO_CHAVE), with its value
-- signed as it moves the balance (redemptions and devaluations below zero) and the investment's
-- balance after it; the balance row before the period has no movement number.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_EXTRATO_INVESTIMENTO (
    ENTIDADE INTEGER,
    EXERCICIO INTEGER,
    DATA_INICIAL DATE,
    DATA_FINAL DATE,
    SALDO_ANTERIOR VARCHAR(1),
    INVESTIMENTO INTEGER,
    INVSANO INTEGER,
    TINVCODIGO INTEGER,
    CONTA INTEGER,
    FONTE1 VARCHAR(10),
    FONTE2 VARCHAR(10),
    TIPOFONTE VARCHAR(1) = NULL)
RETURNS (
    ENT_CODIGO INTEGER,
    EXE_ANO INTEGER,
    INVS_ANO INTEGER,
    INVS_NUMINVESTIMENTO INTEGER,
    TINV_CODIGO INTEGER,
    INVESTIMENTO_CHAVE VARCHAR(60),
    DESCRICAO VARCHAR(250),
    COC_CODIGO INTEGER,
    MOV_CODIGO INTEGER,
    INVAR_DATA DATE,
    INVAR_TIPOOPERACAO INTEGER,
    OPERACAO VARCHAR(30),
    VALOR NUMERIC(18, 2),
    SALDO NUMERIC(18, 2))
AS
    DECLARE VARIABLE TODAS_FONTES SMALLINT;
    DECLARE VARIABLE ANTERIOR NUMERIC(18, 2);
    DECLARE VARIABLE TIPO INTEGER;
    DECLARE VARIABLE CONTA_INVESTIMENTO INTEGER;
BEGIN
    TODAS_FONTES = IIF(COALESCE(FONTE1, '0000') = '0000' AND COALESCE(FONTE2, '9999') = '9999', 1, 0);
    FOR SELECT DISTINCT M.INVS_ANO, M.INVS_NUMINVESTIMENTO, M.TINV_CODIGO
          FROM CON_RPPS_INVEST_MOVIMENTACAO M
         WHERE M.ENT_CODIGO = :ENTIDADE AND M.EXE_ANO = :EXERCICIO
           AND M.INVAR_DATA <= :DATA_FINAL
           AND (:INVESTIMENTO = 0 OR M.INVS_NUMINVESTIMENTO = :INVESTIMENTO)
           AND (:INVSANO = 0 OR M.INVS_ANO = :INVSANO)
           AND (:TINVCODIGO = 0 OR M.TINV_CODIGO = :TINVCODIGO)
         ORDER BY M.INVS_ANO, M.INVS_NUMINVESTIMENTO, M.TINV_CODIGO
          INTO :INVS_ANO, :INVS_NUMINVESTIMENTO, :TINV_CODIGO
    DO
    BEGIN
        ENT_CODIGO = ENTIDADE;
        EXE_ANO = EXERCICIO;
        INVESTIMENTO_CHAVE = INVS_NUMINVESTIMENTO || '/' || INVS_ANO || ' - tipo ' || TINV_CODIGO;
        DESCRICAO = NULL;
        CONTA_INVESTIMENTO = NULL;
        SELECT FIRST 1 I.DESCRICAO, I.COC_CODIGO FROM CON_RPPS_INVESTIMENTO I
         WHERE I.ENT_CODIGO = :ENTIDADE AND I.INVS_ANO = :INVS_ANO
           AND I.INVS_NUMINVESTIMENTO = :INVS_NUMINVESTIMENTO AND I.TINV_CODIGO = :TINV_CODIGO
         ORDER BY I.EXE_ANO DESC
          INTO :DESCRICAO, :CONTA_INVESTIMENTO;
        COC_CODIGO = CONTA_INVESTIMENTO;
        SALDO = 0;
        ANTERIOR = 0;
        -- What the movements before the period left.
        FOR SELECT ABS(M.INVAR_TIPOOPERACAO),
                   IIF(:TODAS_FONTES = 1, COALESCE(M.INVAR_VALORTOTAL, 0),
                       (SELECT COALESCE(SUM(F.VALOR), 0) FROM CON_RPPS_INVEST_MOVIMENT_FONTE F
                         WHERE F.ID_MOVIMENTACAO = M.ID
                           AND F.FONTE_RECURSOS BETWEEN :FONTE1 AND :FONTE2))
              FROM CON_RPPS_INVEST_MOVIMENTACAO M
             WHERE M.ENT_CODIGO = :ENTIDADE AND M.EXE_ANO = :EXERCICIO
               AND M.INVS_ANO = :INVS_ANO AND M.INVS_NUMINVESTIMENTO = :INVS_NUMINVESTIMENTO
               AND M.TINV_CODIGO = :TINV_CODIGO AND M.INVAR_DATA < :DATA_INICIAL
               AND (:CONTA = 0 OR COALESCE(M.COC_CODIGO, :CONTA_INVESTIMENTO) = :CONTA)
              INTO :TIPO, :VALOR
        DO
            ANTERIOR = ANTERIOR + IIF(TIPO IN (3, 5), -VALOR, VALOR);
        SALDO = ANTERIOR;
        IF (SALDO_ANTERIOR = 'S' AND ANTERIOR <> 0) THEN
        BEGIN
            MOV_CODIGO = NULL;
            INVAR_DATA = DATA_INICIAL;
            INVAR_TIPOOPERACAO = 0;
            OPERACAO = 'Saldo anterior';
            VALOR = ANTERIOR;
            SUSPEND;
        END
        FOR SELECT M.MOV_CODIGO, M.INVAR_DATA, M.INVAR_TIPOOPERACAO, COALESCE(M.COC_CODIGO, :CONTA_INVESTIMENTO),
                   IIF(:TODAS_FONTES = 1, COALESCE(M.INVAR_VALORTOTAL, 0),
                       (SELECT COALESCE(SUM(F.VALOR), 0) FROM CON_RPPS_INVEST_MOVIMENT_FONTE F
                         WHERE F.ID_MOVIMENTACAO = M.ID
                           AND F.FONTE_RECURSOS BETWEEN :FONTE1 AND :FONTE2))
              FROM CON_RPPS_INVEST_MOVIMENTACAO M
             WHERE M.ENT_CODIGO = :ENTIDADE AND M.EXE_ANO = :EXERCICIO
               AND M.INVS_ANO = :INVS_ANO AND M.INVS_NUMINVESTIMENTO = :INVS_NUMINVESTIMENTO
               AND M.TINV_CODIGO = :TINV_CODIGO
               AND M.INVAR_DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL
               AND (:CONTA = 0 OR COALESCE(M.COC_CODIGO, :CONTA_INVESTIMENTO) = :CONTA)
               AND (:TODAS_FONTES = 1 OR EXISTS(SELECT 1 FROM CON_RPPS_INVEST_MOVIMENT_FONTE F
                         WHERE F.ID_MOVIMENTACAO = M.ID
                           AND F.FONTE_RECURSOS BETWEEN :FONTE1 AND :FONTE2))
             ORDER BY M.INVAR_DATA, M.MOV_CODIGO
              INTO :MOV_CODIGO, :INVAR_DATA, :INVAR_TIPOOPERACAO, :COC_CODIGO, :VALOR
        DO
        BEGIN
            TIPO = ABS(INVAR_TIPOOPERACAO);
            OPERACAO = CASE TIPO WHEN 1 THEN 'Saldo' WHEN 2 THEN 'Aplicação' WHEN 3 THEN 'Resgate'
                                 WHEN 4 THEN 'Valorização' WHEN 5 THEN 'Desvalorização'
                                 ELSE 'Outros' END;
            IF (INVAR_TIPOOPERACAO < 0) THEN
                OPERACAO = OPERACAO || ' (IPC-14)';
            IF (TIPO IN (3, 5)) THEN
                VALOR = -VALOR;
            SALDO = SALDO + VALOR;
            SUSPEND;
        END
    END
END^
SET TERM ; ^

GRANT EXECUTE ON PROCEDURE SP_EXTRATO_INVESTIMENTO TO ROLE SUBADMIN;
