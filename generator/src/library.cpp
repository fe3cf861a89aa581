// libMRGenDxf: the part generator; everything lives in the core archive.
