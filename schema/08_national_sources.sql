-- The standard funding sources that the National Treasury set for states and municipalities
-- from 2023 on (Portaria STN 710/2021, as consolidated up to Portaria STN/MF 1.701/2025), kept
-- once for every exercise: each source
-- code COD_FONTE (three digits) with its description. An exercise from 2023 on receives them
-- when it is created (SP_CARREGA_REGISTROS_NACIONAIS, schema/08_national_years.sql): a
-- TBO_FONTERECURSOS row of use 1 (resources of the current exercise) and of use 2 (of earlier
-- exercises) for each source and state version ("MS", "MT" and the empty one of other states), breakdown 0, active and detailed at
-- breakdown 0, with its TBO_FONTERECURSOS_STN row (DRGRP_CODIGO, the group, is the use;
-- DRESP_CODIGO is the source). The audit court's breakdowns and the sources of earlier exercises are its own and
-- are not shipped. A row goes in only where it is missing, so edited rows stay as they are.
CREATE TABLE TBO_FONTERECURSOS_PADRAO (
    COD_FONTE VARCHAR(3) NOT NULL,
    DESCRICAO VARCHAR(250),
    CONSTRAINT PK_TBO_FONTERECURSOS_PADRAO PRIMARY KEY (COD_FONTE)
);

GRANT ALL ON TBO_FONTERECURSOS_PADRAO TO ROLE SUBADMIN;

-- The rows come from data/national/funding_sources.csv (tools/gen-national-sources.py).
-- sources:
MERGE INTO TBO_FONTERECURSOS_PADRAO P
USING (
    SELECT CAST('500' AS VARCHAR(3)) AS COD_FONTE, CAST('Recursos não Vinculados de Impostos' AS VARCHAR(250)) AS DESCRICAO FROM RDB$DATABASE
    UNION ALL
    SELECT '501', 'Outros Recursos não Vinculados' FROM RDB$DATABASE
    UNION ALL
    SELECT '502', 'Recursos não vinculados da compensação de impostos' FROM RDB$DATABASE
    UNION ALL
    SELECT '503', 'Apoio financeiro da União em decorrência de estado de calamidade pública' FROM RDB$DATABASE
    UNION ALL
    SELECT '540', 'Transferências do FUNDEB - Impostos e Transferências de Impostos' FROM RDB$DATABASE
    UNION ALL
    SELECT '541', 'Transferências do FUNDEB - Complementação da União - VAAF' FROM RDB$DATABASE
    UNION ALL
    SELECT '542', 'Transferências do FUNDEB - Complementação da União - VAAT' FROM RDB$DATABASE
    UNION ALL
    SELECT '543', 'Transferências do FUNDEB - Complementação da União - VAAR' FROM RDB$DATABASE
    UNION ALL
    SELECT '544', 'Recursos de precatórios do FUNDEF' FROM RDB$DATABASE
    UNION ALL
    SELECT '545', 'Recursos de precatórios do FUNDEB (2007-2020)' FROM RDB$DATABASE
    UNION ALL
    SELECT '546', 'FUNDEB - complementação União (ETI)' FROM RDB$DATABASE
    UNION ALL
    SELECT '550', 'Transferência do Salário-Educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '551', 'Transferências de Recursos do FNDE referentes ao Programa Dinheiro Direto na Escola (PDDE)' FROM RDB$DATABASE
    UNION ALL
    SELECT '552', 'Transferências de Recursos do FNDE referentes ao Programa Nacional de Alimentação Escolar (PNAE)' FROM RDB$DATABASE
    UNION ALL
    SELECT '553', 'Transferências de Recursos do FNDE referentes ao Programa Nacional de Apoio ao Transporte Escolar (PNATE)' FROM RDB$DATABASE
    UNION ALL
    SELECT '569', 'Outras Transferências de Recursos do FNDE' FROM RDB$DATABASE
    UNION ALL
    SELECT '570', 'Transferências do Governo Federal referentes a Convênios e Instrumentos Congêneres vinculados à Educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '571', 'Transferências do Estado referentes a Convênios e Instrumentos Congêneres vinculados à Educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '572', 'Transferências de municípios - convênios e congêneres vinculados à educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '573', 'Royalties e participação especial de petróleo e gás natural vinculados à educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '574', 'Operações de crédito vinculadas à educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '575', 'Outras transferências de convênios e congêneres vinculados à educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '576', 'Transferências de recursos dos Estados para programas de educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '599', 'Outros Recursos Vinculados à Educação' FROM RDB$DATABASE
    UNION ALL
    SELECT '600', 'Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Federal - Bloco de Manutenção das Ações e Serviços Públicos de Saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '601', 'Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Federal - Bloco de Estruturação da Rede de Serviços Públicos de Saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '602', 'SUS - Governo Federal - bloco de manutenção - enfrentamento da COVID-19' FROM RDB$DATABASE
    UNION ALL
    SELECT '603', 'SUS - Governo Federal - bloco de estruturação - enfrentamento da COVID-19' FROM RDB$DATABASE
    UNION ALL
    SELECT '604', 'Transferências do Governo Federal - vencimento dos agentes comunitários de saúde e de combate às endemias' FROM RDB$DATABASE
    UNION ALL
    SELECT '605', 'Assistência financeira da União - complementação do piso salarial da enfermagem' FROM RDB$DATABASE
    UNION ALL
    SELECT '621', 'Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Estadual' FROM RDB$DATABASE
    UNION ALL
    SELECT '622', 'SUS - transferências fundo a fundo dos governos municipais' FROM RDB$DATABASE
    UNION ALL
    SELECT '631', 'Transferências do Governo Federal referentes a Convênios e Instrumentos Congêneres vinculados à Saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '632', 'Transferências do Estado referentes a Convênios e Instrumentos Congêneres vinculados à Saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '633', 'Transferências de municípios - convênios e congêneres vinculados à saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '634', 'Operações de crédito vinculadas à saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '635', 'Royalties e participação especial de petróleo e gás natural vinculados à saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '636', 'Outras transferências de convênios e congêneres vinculados à saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '659', 'Outros Recursos Vinculados à Saúde' FROM RDB$DATABASE
    UNION ALL
    SELECT '660', 'Transferência de Recursos do Fundo Nacional de Assistência Social - FNAS' FROM RDB$DATABASE
    UNION ALL
    SELECT '661', 'Transferência de Recursos dos Fundos Estaduais de Assistência Social' FROM RDB$DATABASE
    UNION ALL
    SELECT '662', 'Transferências de recursos dos fundos municipais de assistência social' FROM RDB$DATABASE
    UNION ALL
    SELECT '665', 'Transferências de Convênios e Instrumentos Congêneres vinculados à Assistência Social' FROM RDB$DATABASE
    UNION ALL
    SELECT '669', 'Outros Recursos Vinculados à Assistência Social' FROM RDB$DATABASE
    UNION ALL
    SELECT '700', 'Outras Transferências de Convênios ou Instrumentos Congêneres da União' FROM RDB$DATABASE
    UNION ALL
    SELECT '701', 'Outras Transferências de Convênios ou Instrumentos Congêneres dos Estados' FROM RDB$DATABASE
    UNION ALL
    SELECT '702', 'Outras transferências de convênios ou congêneres dos municípios' FROM RDB$DATABASE
    UNION ALL
    SELECT '703', 'Outras transferências de convênios ou congêneres de outras entidades' FROM RDB$DATABASE
    UNION ALL
    SELECT '704', 'Transferências da União - compensações financeiras pela exploração de recursos naturais' FROM RDB$DATABASE
    UNION ALL
    SELECT '705', 'Transferências dos Estados - compensações financeiras pela exploração de recursos naturais' FROM RDB$DATABASE
    UNION ALL
    SELECT '706', 'Transferência Especial da União' FROM RDB$DATABASE
    UNION ALL
    SELECT '707', 'Transferências da União - inciso I do art. 5º da LC nº 173/2020' FROM RDB$DATABASE
    UNION ALL
    SELECT '708', 'Transferência da União - compensação financeira de recursos minerais' FROM RDB$DATABASE
    UNION ALL
    SELECT '709', 'Transferência da União - compensação financeira de recursos hídricos' FROM RDB$DATABASE
    UNION ALL
    SELECT '710', 'Transferência Especial dos Estados' FROM RDB$DATABASE
    UNION ALL
    SELECT '711', 'Demais transferências obrigatórias não decorrentes de repartições de receitas' FROM RDB$DATABASE
    UNION ALL
    SELECT '712', 'Transferências fundo a fundo do Fundo Penitenciário (FUNPEN)' FROM RDB$DATABASE
    UNION ALL
    SELECT '713', 'Transferências fundo a fundo do Fundo de Segurança Pública (FSP)' FROM RDB$DATABASE
    UNION ALL
    SELECT '714', 'Transferências fundo a fundo do Fundo de Amparo ao Trabalhador (FAT)' FROM RDB$DATABASE
    UNION ALL
    SELECT '715', 'Transferências ao setor cultural - LC nº 195/2022, art. 5º - audiovisual' FROM RDB$DATABASE
    UNION ALL
    SELECT '716', 'Transferências ao setor cultural - LC nº 195/2022, art. 8º - demais setores da cultura' FROM RDB$DATABASE
    UNION ALL
    SELECT '717', 'Assistência financeira ao transporte coletivo - EC nº 123/2022' FROM RDB$DATABASE
    UNION ALL
    SELECT '718', 'Auxílio financeiro - outorga de crédito tributário de ICMS - EC nº 123/2022' FROM RDB$DATABASE
    UNION ALL
    SELECT '719', 'Transferências da Política Nacional Aldir Blanc de Fomento à Cultura - Lei nº 14.399/2022' FROM RDB$DATABASE
    UNION ALL
    SELECT '720', 'Transferências da União - participações na exploração de petróleo e gás natural destinadas ao FEP' FROM RDB$DATABASE
    UNION ALL
    SELECT '721', 'Transferências da União - cessão onerosa de petróleo - Lei nº 13.885/2019' FROM RDB$DATABASE
    UNION ALL
    SELECT '722', 'Transferências do Fundo de Equalização Federativa (FEF) - LC nº 212/2025' FROM RDB$DATABASE
    UNION ALL
    SELECT '747', 'Outras vinculações de transferências da União' FROM RDB$DATABASE
    UNION ALL
    SELECT '748', 'Outras vinculações de transferências dos Estados' FROM RDB$DATABASE
    UNION ALL
    SELECT '749', 'Outras vinculações de transferências' FROM RDB$DATABASE
    UNION ALL
    SELECT '750', 'Recursos da Contribuição de Intervenção no Domínio Econômico - CIDE' FROM RDB$DATABASE
    UNION ALL
    SELECT '751', 'Recursos da Contribuição para o Custeio do Serviço de Iluminação Pública - COSIP' FROM RDB$DATABASE
    UNION ALL
    SELECT '752', 'Recursos vinculados ao trânsito' FROM RDB$DATABASE
    UNION ALL
    SELECT '753', 'Recursos provenientes de taxas, contribuições e preços públicos' FROM RDB$DATABASE
    UNION ALL
    SELECT '754', 'Recursos de Operações de Crédito' FROM RDB$DATABASE
    UNION ALL
    SELECT '755', 'Recursos de alienação de bens/ativos - administração direta' FROM RDB$DATABASE
    UNION ALL
    SELECT '756', 'Recursos de alienação de bens/ativos - administração indireta' FROM RDB$DATABASE
    UNION ALL
    SELECT '757', 'Recursos de depósitos judiciais - lides das quais o ente faz parte' FROM RDB$DATABASE
    UNION ALL
    SELECT '758', 'Recursos de depósitos judiciais - lides das quais o ente não faz parte' FROM RDB$DATABASE
    UNION ALL
    SELECT '759', 'Recursos Vinculados a Fundos' FROM RDB$DATABASE
    UNION ALL
    SELECT '760', 'Recursos de emolumentos, taxas e custas' FROM RDB$DATABASE
    UNION ALL
    SELECT '761', 'Recursos vinculados ao Fundo de Combate e Erradicação da Pobreza' FROM RDB$DATABASE
    UNION ALL
    SELECT '762', 'Alienação de ativos - cessão de direitos creditórios' FROM RDB$DATABASE
    UNION ALL
    SELECT '763', 'Recursos próprios dos Estados - Propag (LC nº 212/2025)' FROM RDB$DATABASE
    UNION ALL
    SELECT '799', 'Outras Vinculações Legais' FROM RDB$DATABASE
    UNION ALL
    SELECT '800', 'Recursos Vinculados ao RPPS - Fundo em Capitalização (Plano Previdenciário)' FROM RDB$DATABASE
    UNION ALL
    SELECT '801', 'Recursos Vinculados ao RPPS - Fundo em Repartição (Plano Financeiro)' FROM RDB$DATABASE
    UNION ALL
    SELECT '802', 'Recursos Vinculados ao RPPS - Taxa de Administração' FROM RDB$DATABASE
    UNION ALL
    SELECT '803', 'Recursos vinculados ao Sistema de Proteção Social dos Militares (SPSM)' FROM RDB$DATABASE
    UNION ALL
    SELECT '804', 'Demais recursos previdenciários' FROM RDB$DATABASE
    UNION ALL
    SELECT '860', 'Recursos extraorçamentários vinculados a precatórios' FROM RDB$DATABASE
    UNION ALL
    SELECT '861', 'Recursos extraorçamentários vinculados a depósitos judiciais' FROM RDB$DATABASE
    UNION ALL
    SELECT '862', 'Recursos de depósitos de terceiros' FROM RDB$DATABASE
    UNION ALL
    SELECT '869', 'Outros Recursos Extraorçamentários' FROM RDB$DATABASE
    UNION ALL
    SELECT '880', 'Recursos próprios dos consórcios' FROM RDB$DATABASE
    UNION ALL
    SELECT '898', 'Recursos a classificar' FROM RDB$DATABASE
    UNION ALL
    SELECT '899', 'Outros recursos vinculados' FROM RDB$DATABASE
) N ON P.COD_FONTE = N.COD_FONTE
WHEN NOT MATCHED THEN INSERT (COD_FONTE, DESCRICAO) VALUES (N.COD_FONTE, N.DESCRICAO);
-- end of sources
