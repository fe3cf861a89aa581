-- Rows of the 3D fixture database; class names spell kind and key.
-- GPart: Id, SubId, x, xo, y, yo, z, x1, Klassenname, Identnummer
INSERT INTO GPart VALUES
  -- TE
  ('ABG2', 'TE20', 180, 0, 0, 0, 0, NULL, 'GEAR3_TE20', '6001'),
  ('ZWV', 'TE20', 0, -20, 0, 0, 0, NULL, 'SHAFT3_TE20', '6002'),
  ('FLA', 'TE20/2', 0, 12, 0, 0, 0, NULL, 'FLANGE3_TE20_2', '6003'),
  ('SYSD', 'SD20', 10, 0, 0, 0, 0, NULL, 'COVER3_SD20', '6004'),
  ('ABG3', 'TE06', 150, 0, 0, 0, 0, NULL, 'GEAR3_TE06', '6012'),
  ('ZWV', 'TE06', 0, -20, 0, 0, 0, NULL, 'SHAFT3_TE06', '6013'),
  -- motors, terminal boxes, adapter
  ('MOT', 'D07', 310, 5, 110, 10, 0, NULL, 'MOTOR3_D07', '6008'),
  ('MOT', 'D08', 320, 5, 120, 10, 0, NULL, 'MOTOR3_D08', '6005'),
  ('DXE', 'D07', 0, 100, 8, 0, 0, NULL, 'ADAPTER3_D07', '6009'),
  ('KLK', 'KK2D07', 0, 125, 0, 0, 0, NULL, 'BOX3_KK2D07', '6010'),
  ('KLK', 'KK2D08', 0, 130, 0, 0, 0, NULL, 'BOX3_KK2D08', '6006'),
  ('STH', 'D07', 20, 2, 0, 0, 0, NULL, 'STH3_D07', '6011'),
  ('STH', 'D08', 20, 2, 0, 0, 0, NULL, 'STH3_D08', '6007'),
  -- TA
  ('ABG2', 'TA30', 200, 0, 0, 3, 0, 10, 'GEAR3_TA30', '7001'),
  ('FLA', 'TA30/2', 0, 15, 0, 0, 0, NULL, 'FLANGE3_TA30_2', '7002'),
  ('ZWH', 'TA30', 50, 7, 0, 0, 0, NULL, 'SHAFT3_H_TA30', '7003'),
  -- TU (the output key carries motor size and mounting letter)
  ('ABG1', 'TU02/D08L', 220, 0, 40, 6, 0, NULL, 'GEAR3_TU02', '8001'),
  ('FUS', 'TU02', 0, 9, 0, 0, 0, NULL, 'FOOT3_TU02', '8002'),
  ('ZWV', 'TU02', 0, -30, 0, 0, 0, NULL, 'SHAFT3_TU02', '8003'),
  -- TI
  ('ABG3', 'TI06V', 210, 0, 30, 4, 0, NULL, 'GEAR3_TI06', '9001'),
  ('FLA', 'TI06', 0, 8, 0, 0, 0, NULL, 'FLANGE3_TI06', '9002'),
  ('FLA', 'TI06/3', 0, 10, 0, 0, 0, NULL, 'FLANGE3_TI06_3', '9003'),
  ('ZWV', 'TI06', 0, -25, 0, 0, 0, NULL, 'SHAFT3_TI06', '9004'),
  -- TO
  ('ABG2', 'TO40VH', 230, 0, 35, 0, 0, NULL, 'GEAR3_TO40', '9101'),
  ('FLA', 'TO40/2', 0, 11, 0, 0, 0, NULL, 'FLANGE3_TO40_2', '9102'),
  ('ZWV', 'TO40', 0, -22, 0, 0, 0, NULL, 'SHAFT3_TO40', '9103');

INSERT INTO Reihenfolge VALUES
  ('FLA', 30), ('FUS', 32), ('ZWV', 40), ('ABG1', 50), ('ABG2', 50), ('ABG3', 50), ('ZWH', 60),
  ('SYSD', 70), ('MOT', 80), ('DXE', 83), ('KLK', 85), ('STH', 90);
INSERT INTO SYSD VALUES ('TE20', 'D08', 5, 'SYSD', 'SD20');
-- TU torque arm: output key TU04 followed by the mapped letter (O gives L).
INSERT INTO GPart VALUES
  ('ABG5', 'TU04L', 240, 0, 45, 5, 0, NULL, 'GEAR3_TU04', '8101'),
  ('ZWV', 'TU04', 0, -28, 0, 0, 0, NULL, 'SHAFT3_TU04', '8102'),
  ('DMST', 'TU04', 0, 6, 0, 0, 0, NULL, 'ARM3_TU04', '8103');
INSERT INTO Reihenfolge VALUES ('ABG5', 50), ('DMST', 65);
INSERT INTO DMST VALUES ('TU04HO', 3, 4, 5);
-- TE foot plate: output digit 9, side letter R.
INSERT INTO GPart VALUES
  ('ABG9', 'TE20', 170, 0, 0, 0, 0, NULL, 'GEAR3_TE20_9', '6014'),
  ('FPL', 'TE20', 0, 4, 0, 0, 0, NULL, 'FOOT3_TE20', '6015');
INSERT INTO Reihenfolge VALUES ('ABG9', 50), ('FPL', 35);
INSERT INTO FPL VALUES ('TE20R', 0, 7, -30, 2);
