-- Rows of the 2D fixture database. Class names spell kind and key so that the goldens read
-- easily; numbers are chosen so that every placement can be followed by hand.
-- GPart: Id, SubId, x, xo, y, yo, x1, Klassenname, Identnummer, Angle
INSERT INTO GPart VALUES
  -- TA
  ('ABG2', 'TA30', 200, 0, 0, 0, 10, 'GEAR_TA30', '1001', 0),
  ('ZWV', 'TA30', 0, -40, 0, 0, NULL, 'SHAFT_TA30', '1002', 0),
  ('FLA', 'TA30/2', 0, 15, 0, 0, NULL, 'FLANGE_TA30_2', '1003', 0),
  ('SYSD', 'SD30', 10, 0, 0, 0, NULL, 'COVER_SD30', '1004', 0),
  -- motors, terminal boxes and add-ons
  ('MOT', 'Q05', 290, 5, 90, 10, NULL, 'MOTOR_Q05', '1018', 0),
  ('MOT', 'Q06', 300, 5, 100, 10, NULL, 'MOTOR_Q06', '1005', 0),
  ('MOT', 'Q07', 310, 5, 110, 10, NULL, 'MOTOR_Q07', '1014', 0),
  ('MOT', 'Q08', 320, 5, 120, 10, NULL, 'MOTOR_Q08', '1008', 0),
  ('KLK', 'KK2Q05', 0, 110, 0, 0, NULL, 'BOX_KK2Q05', '1019', 0),
  ('KLK', 'KK2Q06', 0, 120, 0, 0, NULL, 'BOX_KK2Q06', '1006', 0),
  ('KLK', 'KK2Q07', 0, 125, 0, 0, NULL, 'BOX_KK2Q07', '1016', 0),
  ('KLK', 'KK2Q08', 0, 130, 0, 0, NULL, 'BOX_KK2Q08', '1009', 0),
  ('QXE', 'Q07', 0, 100, 8, 0, NULL, 'ADAPTER_Q07', '1015', 0),
  ('STH', 'Q06', 20, 2, 0, 0, NULL, 'STH_Q06', '1007', 90),
  ('STH', 'Q07', 20, 2, 0, 0, NULL, 'STH_Q07', '1017', 90),
  ('STH', 'Q08', 20, 2, 0, 0, NULL, 'STH_Q08', '1020', 90),
  ('HLA', 'E050', 0, -30, 0, 0, NULL, 'RELEASE_E050', '1010', 0),
  ('BLH', 'Q06', 40, 0, 0, 0, NULL, 'COVER_Q06', '1012', 0),
  ('BLH', 'Q08', 40, 0, 0, 0, NULL, 'COVER_Q08', '1011', 0),
  ('RSP', 'Q06', 10, 3, 0, 0, NULL, 'BACKSTOP_Q06', '1013', 0),
  -- TE
  ('FUG1', 'TE20', 180, 0, 0, 0, NULL, 'GEAR_TE20', '2001', 0),
  ('ZWV', 'TE20', 0, -20, 0, 0, NULL, 'SHAFT_TE20', '2002', 0),
  ('ABG3', 'TE06', 150, 0, 0, 0, NULL, 'GEAR_TE06', '2003', 0),
  ('ZWV', 'TE06', 0, -20, 0, 0, NULL, 'SHAFT_TE06', '2004', 0),
  ('ZWH', 'TE06', 0, 18, 0, 0, NULL, 'SHAFT_H_TE06', '2005', 0),
  -- TI
  ('ABG2', 'TI50', 250, 0, 50, 4, NULL, 'GEAR_TI50', '3001', 0),
  ('ZWV', 'TI50', 0, -35, 0, 0, NULL, 'SHAFT_TI50', '3002', 0),
  ('FLA', 'TI50/2', 0, 12, 0, 0, NULL, 'FLANGE_TI50_2', '3003', 0),
  -- TU
  ('ABG2', 'TU30', 260, 0, 60, 0, NULL, 'GEAR_TU30', '4001', 0),
  ('ZWV', 'TU30', 0, -30, 0, 0, NULL, 'SHAFT_TU30', '4002', 0),
  ('FLA', 'TU30/2', 0, 14, 0, 0, NULL, 'FLANGE_TU30_2', '4003', 0),
  -- TO
  ('ABG3', 'TO40', 270, 0, 40, 0, NULL, 'GEAR_TO40', '5001', 0),
  ('ZWV', 'TO40', 0, -25, 0, 0, NULL, 'SHAFT_TO40', '5002', 0),
  ('ZWH', 'TO40', 0, 22, 0, 0, NULL, 'SHAFT_H_TO40', '5003', 0),
  ('FLA', 'TO40/3', 0, 11, 0, 0, NULL, 'FLANGE_TO40_3', '5004', 0);

INSERT INTO Reihenfolge VALUES
  ('ABG0', 50), ('ABG2', 50), ('ABG3', 50), ('FUG1', 50), ('ZWV', 40), ('ZWH', 60), ('FLA', 30),
  ('SYSD', 70), ('MOT', 80), ('QXE', 83), ('KLK', 85), ('STH', 90), ('BLH', 90), ('RSP', 90), ('HLA', 97);

INSERT INTO ZWV VALUES
  ('V', 'TA', 'V', 40, 0), ('H', 'TA', 'H', 40, 0), ('L', 'TE', 'L', 40, 90), ('V', 'TE', 'V', 40, 0),
  ('R', 'TI', 'R', 40, 0), ('O', 'TU', 'O', 40, 0), ('X', 'TU', 'X', 40, 0), ('U', 'TO', 'U', 40, 0);
INSERT INTO ZWH VALUES ('U', 'TO', 'U', 60, 0), ('V', 'TE', 'V', 60, 0);
INSERT INTO FLA VALUES
  ('V', 'TA', 'V', 30, 0), ('H', 'TA', 'H', 30, 0), ('R', 'TI', 'R', 30, 0), ('O', 'TU', 'O', 30, 0),
  ('X', 'TU', 'X', 30, 0), ('U', 'TO', 'U', 30, 0);
-- Ansicht, Klemmkastenlage, Klemmkastenansicht, Bremsenansicht, Bremsenwinkel, Reihenfolge
INSERT INTO KLK VALUES
  ('V', 'IV', 'V', 'V', 0, 85), ('H', 'III', 'V', 'V', 90, 85), ('L', 'III', 'L', 'L', 0, 85),
  ('R', 'III', 'R', 'R', 0, 85), ('O', 'II', 'V', 'V', 0, 85), ('U', 'I', 'V', 'V', 0, 85),
  ('X', 'II', 'V', 'V', 0, 85);
INSERT INTO QXE VALUES ('V', 'IV', 'V', 83);
INSERT INTO HL VALUES ('H', 'III', '0', 'V', 97, 0), ('H', 'III', '050-150', 'V', 97, 0);
INSERT INTO SYSD VALUES ('TA30', 'Q08', 5, 'SYSD', 'SD30');

-- Lookup rows of the analysis examples and the double-gear golden.
INSERT INTO ZWV VALUES ('V', 'TO', 'V', 40, 0), ('V', 'TU', 'V', 40, 0), ('V', 'TI', 'V', 40, 0);
INSERT INTO ZWH VALUES ('V', 'TO', 'V', 60, 0);
INSERT INTO HWV VALUES ('V', 'TI', 'V', 45, 0);
INSERT INTO ADHV VALUES ('V', 'TI', 'V', 55, 0);
INSERT INTO FLA VALUES ('V', 'TE', 'V', 30, 0), ('V', 'TI', 'V', 30, 0), ('V', 'FSH', 'V', 31, 0), ('V', 'FSV', 'V', 32, 0);
INSERT INTO FPL VALUES ('V', 'TI40', 'V', 35, 0, 1, 2);
INSERT INTO Vorstufe VALUES ('TI50', 'SD50');
INSERT INTO Doppelgetriebe VALUES ('TE40G06', 7, 'SDD40', 'ZD40', 'TE04');
INSERT INTO KLK VALUES ('V', 'II', 'V', 'O', 270, 85);
INSERT INTO HL VALUES ('V', 'IV', '050-150', 'R', 97, 90), ('V', 'IV', '0', 'L', 96, 0);
INSERT INTO SYSD VALUES ('TE04', 'Q06', 2, 'SYSD', 'SD04');
INSERT INTO Reihenfolge VALUES ('ZD', 75);
INSERT INTO GPart VALUES
  ('ABG3', 'TE40', 250, 0, 0, 0, NULL, 'GEAR_TE40', '2006', 0),
  ('ZWV', 'TE40', 0, -20, 0, 0, NULL, 'SHAFT_TE40', '2007', 0),
  ('FLA', 'TE40/3', 0, 13, 0, 0, NULL, 'FLANGE_TE40_3', '2008', 0),
  ('SYSD', 'SDD40', 10, 0, 0, 0, NULL, 'COVER_SDD40', '2009', 0),
  ('ZD', 'ZD40', 5, 1, 0, 0, NULL, 'INTERMEDIATE_ZD40', '2010', 0),
  ('SYSD', 'SD04', 8, 0, 0, 0, NULL, 'COVER_SD04', '2011', 0),
  ('ABG3', 'TE04', 150, 0, 0, 0, NULL, 'GEAR_TE04', '2012', 0);
-- TU03 with the FSH/FSV flange pair, drawn end-on in view R. The main part's key carries motor
-- size and letter.
INSERT INTO ZWV VALUES ('R', 'TU', 'R', 40, 0);
INSERT INTO FLA VALUES ('R', 'FSH', 'R', 31, 0), ('R', 'FSV', 'R', 32, 0);
INSERT INTO GPart VALUES
  ('ABG3', 'Q06/TU03V', 240, 0, 55, 0, NULL, 'GEAR_TU03', '4004', 0),
  ('ZWV', 'TU03', 0, -30, 0, 0, NULL, 'SHAFT_TU03', '4005', 0),
  ('FLA', 'TU03', 0, 10, 0, 0, NULL, 'FLANGE_TU03', '4006', 0),
  ('FLA', 'TU03/3', 0, 12, 0, 0, NULL, 'FLANGE_TU03_3', '4007', 0);
