// libIveltGearedMotors: the drawing-server classes; everything lives in the core archive.
