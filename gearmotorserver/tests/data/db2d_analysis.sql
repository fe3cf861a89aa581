-- Extra lookup rows for the analysis examples (view V, terminal-box position IV or II).
INSERT INTO ZWV VALUES ('V', 'TO', 'V', 40, 0), ('V', 'TU', 'V', 40, 0), ('V', 'TI', 'V', 40, 0);
INSERT INTO ZWH VALUES ('V', 'TO', 'V', 60, 0);
INSERT INTO HWV VALUES ('V', 'TI', 'V', 45, 0);
INSERT INTO ADHV VALUES ('V', 'TI', 'V', 55, 0);
INSERT INTO FLA VALUES ('V', 'TE', 'V', 30, 0), ('V', 'TI', 'V', 30, 0), ('V', 'FSH', 'V', 31, 0), ('V', 'FSV', 'V', 32, 0);
INSERT INTO FPL VALUES ('V', 'TI40', 'V', 35, 0, 1, 2);
INSERT INTO Vorstufe VALUES ('TI50', 'SD50');
INSERT INTO Doppelgetriebe VALUES ('TE40G06', 7, 'SDD40', 'ZD40', 'TE06');
INSERT INTO KLK VALUES ('V', 'II', 'V', 'O', 270, 85);
INSERT INTO HL VALUES ('V', 'IV', '050-150', 'R', 97, 90), ('V', 'IV', '0', 'L', 96, 0);
