-- The opening balance of an active-debt inscription is an amount and keeps its cents: a
-- database that took the column as an integer gets it as money (every integer fits).
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS RF
               JOIN RDB$FIELDS F ON (F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE)
               WHERE RF.RDB$RELATION_NAME = 'CON_DATIVA_INSCRICAO'
                 AND RF.RDB$FIELD_NAME = 'DAT_SALDO_INICIAL' AND F.RDB$FIELD_SCALE = 0)) THEN
        EXECUTE STATEMENT
            'ALTER TABLE CON_DATIVA_INSCRICAO ALTER COLUMN DAT_SALDO_INICIAL TYPE NUMERIC(15, 2)';
END^
SET TERM ; ^
