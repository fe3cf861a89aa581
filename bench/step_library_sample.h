// The library files of step_bench's mixed sample: every 200th file of the sorted list (LC_ALL=C) of
// the 6,227 .step files of the KiCad 3D library (Debian kicad-packages3d 6.0.10), from the first on:
// 32 files of 11 kB to 3.2 MB from KiCad StepUp, FreeCAD and other writers, beside the library's
// files the tests keep (kernel/exchange/tests/data/kicad, kicad_faces).
#pragma once

namespace stepbench {

// Each entry is a path relative to the library's root folder, with no leading slash: step_bench
// appends it with the path operator /, which would drop the root in front of an absolute path. A
// name that is not a regular file there is reported and skipped, so a misspelt entry only shrinks
// the sample and shifts its times. The entry written as two literals has no comma between them, so
// the compiler joins them into one path; a comma there would make 33 entries of 32, two of them
// naming no library file. Commas inside the quotes, as in "2,5_2", belong to the file names.
constexpr const char* kLibrarySample[] = {
    "Battery.3dshapes/BatteryHolder_Bulgin_BX0036_1xC.step",
    "Buzzer_Beeper.3dshapes/MagneticBuzzer_Kobitone_254-EMB84Q-RO.step",
    "Capacitor_THT.3dshapes/CP_Radial_Tantal_D5.5mm_P2.50mm.step",
    "Capacitor_THT.3dshapes/C_Rect_L29.0mm_W13.0mm_P27.50mm_MKT.step",
    "Connector_Dsub.3dshapes/DSUB-9_Female_Horizontal_P2.77x2.54mm_EdgePinOffset9.40mm.step",
    "Connector_JST.3dshapes/JST_XH_B16B-XH-A_1x16_P2.50mm_Vertical.step",
    "Connector_Phoenix_GMSTB.3dshapes/PhoenixContact_GMSTB_2,5_2-GF-7,62_1x02_P7.62mm_Horizontal_ThreadedFlange.step",
    "Connector_Phoenix_MC_HighVoltage.3dshapes/"
    "PhoenixContact_MCV_1,5_11-GF-5.08_1x11_P5.08mm_Vertical_ThreadedFlange.step",
    "Connector_Phoenix_MSTB.3dshapes/PhoenixContact_MSTB_2,5_14-GF_1x14_P5.00mm_Horizontal_ThreadedFlange.step",
    "Connector_PinHeader_1.00mm.3dshapes/PinHeader_1x38_P1.00mm_Vertical.step",
    "Connector_PinHeader_1.27mm.3dshapes/PinHeader_1x18_P1.27mm_Vertical_SMD_Pin1Right.step",
    "Connector_PinHeader_1.27mm.3dshapes/PinHeader_2x38_P1.27mm_Horizontal.step",
    "Connector_PinHeader_2.00mm.3dshapes/PinHeader_2x12_P2.00mm_Horizontal.step",
    "Connector_PinHeader_2.54mm.3dshapes/PinHeader_1x29_P2.54mm_Vertical_SMD_Pin1Right.step",
    "Connector_PinSocket_1.00mm.3dshapes/PinSocket_1x13_P1.00mm_Vertical_SMD_Pin1Right.step",
    "Connector_PinSocket_1.27mm.3dshapes/PinSocket_1x28_P1.27mm_Vertical.step",
    "Connector_PinSocket_2.00mm.3dshapes/PinSocket_1x09_P2.00mm_Vertical_SMD_Pin1Right.step",
    "Connector_PinSocket_2.00mm.3dshapes/PinSocket_2x26_P2.00mm_Horizontal.step",
    "Connector_PinSocket_2.54mm.3dshapes/PinSocket_1x40_P2.54mm_Vertical.step",
    "Converter_DCDC.3dshapes/Converter_DCDC_XP_POWER-IHxxxxDH_THT.step",
    "Diode_THT.3dshapes/D_DO-41_SOD81_P2.54mm_Vertical_AnodeUp.step",
    "Inductor_THT.3dshapes/L_Axial_L12.0mm_D5.0mm_P7.62mm_Vertical_Fastron_MISC.step",
    "LED_THT.3dshapes/LED_D5.0mm-3.step",
    "Mounting_Wuerth.3dshapes/Mounting_Wuerth_WA-SMSSR-snap_rivet-3.3mm_H2.5mm_9776025960.step",
    "Package_DFN_QFN.3dshapes/DFN-14-1EP_3x3mm_P0.4mm_EP1.78x2.35mm.step",
    "Package_DFN_QFN.3dshapes/VQFN-28-1EP_4x5mm_P0.5mm_EP2.55x3.55mm.step",
    "Package_DIP.3dshapes/SMDIP-48_W15.24mm.step",
    "Package_SO.3dshapes/SSO-8_13.6x6.3mm_P1.27mm_Clearance14.2mm.step",
    "Package_TO_SOT_SMD.3dshapes/TO-263-6.step",
    "Relay_THT.3dshapes/Relay_SPST_Schrack-RT1-16A-FormA_RM5mm.step",
    "TerminalBlock_Phoenix.3dshapes/TerminalBlock_Phoenix_MKDS-1,5-2_1x02_P5.00mm_Horizontal.step",
    "Varistor.3dshapes/RV_Disc_D7mm_W4.3mm_P5mm.step",
};

}  // namespace stepbench
