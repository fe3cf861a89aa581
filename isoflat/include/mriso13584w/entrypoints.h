/* Entry points of the 3D parts-program interface (libMRISO13584W).
 *
 * Parts programs build 3D models through these routines; each forwards to the geometry kernel
 * object that the host created (theISOEngine of libMRISO13584). Every argument is passed by
 * address; a text is passed as its address followed by its length as an int32_t value. Texts are
 * blank-padded and need not end with a NUL. Results are entity identifiers (0 on failure) unless
 * said otherwise. While the host has created no kernel object the routines do nothing and return
 * 0 (DISTANCE_2_PNT 0.0, INFAD_PARTINFO -1; ARC_RETRIEVE_SENSE writes -1 and
 * PNT_RETRIEVE_COORDINATE writes the largest double into its outputs). Angles are in degrees.
 * The trailing CAD flag of a creating routine is 0 for the construction database and any other
 * value for the result database.
 *
 * The 2D interface (libtessaron) has its own INFGE1, INFGE2, INFAD1 and INFAD2; this library's
 * routines of those names are called as INFGE_1, INFGE_2, INFAD_1 and INFAD_2.
 */
#ifndef MRISO13584W_ENTRYPOINTS_H
#define MRISO13584W_ENTRYPOINTS_H

#include <stdint.h>

#include "mriso13584w/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Points, directions and distances. Offsets and direction components are given in the current
 * reference system. */
MRISO13584W_API int32_t PNT_CARTESIAN_ABSOLUTE(double* x, double* y, double* z, int32_t* cad);
MRISO13584W_API int32_t PNT_CARTESIAN_RELATIVE(int32_t* point, double* dx, double* dy, double* dz, int32_t* cad);
MRISO13584W_API int32_t PNT_POLAR_ABSOLUTE(double* angle1, double* angle2, double* distance, int32_t* cad);
MRISO13584W_API int32_t PNT_POLAR_RELATIVE(int32_t* point, double* angle1, double* angle2, double* distance,
                                           int32_t* cad);
MRISO13584W_API int32_t PNT_INTERSECTION_2_ENT(int32_t* entity1, int32_t* entity2, int32_t* cad);
MRISO13584W_API int32_t PNT_BEGIN_ENT(int32_t* entity, int32_t* cad);
MRISO13584W_API int32_t PNT_END_ENT(int32_t* entity, int32_t* cad);
MRISO13584W_API int32_t PNT_CENTRE_ARC(int32_t* arc, int32_t* cad);
MRISO13584W_API void PNT_RETRIEVE_COORDINATE(int32_t* point, double* x, double* y, double* z);
MRISO13584W_API int32_t DIR_COMPONENT(double* a, double* b, double* c, int32_t* cad);
MRISO13584W_API int32_t DIR_2_PNT(int32_t* point1, int32_t* point2, int32_t* cad);
MRISO13584W_API double DISTANCE_2_PNT(int32_t* point1, int32_t* point2);

/* Lines, arcs, polylines and contours. Sense: not 0 is true. */
MRISO13584W_API int32_t LIN_2_PNT(int32_t* point1, int32_t* point2, int32_t* cad);
MRISO13584W_API int32_t LIN_CHAMFER_2_LIN(double* distance1, double* distance2, int32_t* line1, int32_t* line2,
                                          int32_t* cad);
MRISO13584W_API int32_t LIN_TANGENTIAL_ARC(int32_t* point, int32_t* arc, int32_t* cad);
MRISO13584W_API int32_t LIN_TANGENTIAL_2_ARC(int32_t* arc1, int32_t* arc2, int32_t* cad);
MRISO13584W_API int32_t LIN_PNT_LENGTH_DIR(int32_t* point, double* length, int32_t* direction, int32_t* cad);
MRISO13584W_API int32_t CIRCLE_RAD_A2P(double* radius, int32_t* placement, int32_t* sense, int32_t* cad);
MRISO13584W_API int32_t ARC_RAD_2_PNT_A2P(double* radius, int32_t* start, int32_t* end, int32_t* placement,
                                          int32_t* sense, int32_t* cad);
MRISO13584W_API int32_t ARC_FILLET_2_ENT(int32_t* entity1, int32_t* entity2, double* radius, int32_t* cad);
/* The three points in the order the kernel takes them: start, intermediate, end. */
MRISO13584W_API int32_t ARC_3_PNT(int32_t* point1, int32_t* point2, int32_t* point3, int32_t* cad);
MRISO13584W_API int32_t ARC_RAD_3_PNT(double* radius, int32_t* point1, int32_t* point2, int32_t* point3, int32_t* cad);
MRISO13584W_API void ARC_RETRIEVE_SENSE(int32_t* arc, int32_t* sense);
MRISO13584W_API int32_t PLN_PNT_LIST(int32_t* count, int32_t* points, int32_t* cad);
MRISO13584W_API int32_t CTR_GEN(int32_t* count, int32_t* curves, int32_t* cad);
MRISO13584W_API void CHG_ORIENTATION_ENT(int32_t* entity);

/* Axes, placements and the reference system. */
MRISO13584W_API int32_t A1P_GEN(int32_t* point, int32_t* direction, int32_t* cad);
MRISO13584W_API int32_t A1P_2_PNT(int32_t* point1, int32_t* point2, int32_t* cad);
MRISO13584W_API int32_t A2P_3_PNT(int32_t* centre, int32_t* axisPoint, int32_t* refPoint, int32_t* cad);
/* Six doubles: three angles, then a translation. */
MRISO13584W_API void REF_SYS_POSITION_RELATIVE(double* values);

/* Surfaces and solids. */
MRISO13584W_API int32_t APS_GEN(int32_t* outer, int32_t* count, int32_t* inner, int32_t* cad);
MRISO13584W_API int32_t SPH_GEN(double* radius, int32_t* centre, int32_t* cad);
MRISO13584W_API int32_t CYL_GEN(double* radius, double* height, int32_t* axis, int32_t* cad);
MRISO13584W_API int32_t CON_GEN(double* halfAngle, double* height, double* radius, int32_t* axis, int32_t* cad);
MRISO13584W_API int32_t BLK_GEN(double* size1, double* size2, double* size3, int32_t* placement, int32_t* cad);
MRISO13584W_API int32_t SLD_EXTRUSION(int32_t* surface, int32_t* direction, double* depth, int32_t* cad);
MRISO13584W_API int32_t SLD_REVOLUTION(int32_t* surface, double* angle, int32_t* axis, int32_t* cad);
/* The path first, the swept surface second. */
MRISO13584W_API int32_t SLD_PIPE(int32_t* polyline, int32_t* surface, double* radius, int32_t* cad);
MRISO13584W_API int32_t UNION_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad);
MRISO13584W_API int32_t INTERSECTION_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad);
MRISO13584W_API int32_t DIFFERENCE_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad);

/* Groups, sets and databases. */
MRISO13584W_API int32_t CREATE_GRP(void);
MRISO13584W_API void CLOSE_GRP(void);
MRISO13584W_API void REOPEN_GRP(int32_t* group);
MRISO13584W_API int32_t GATHER_ENT_GRP(int32_t* count, int32_t* entities);
MRISO13584W_API void ADD_ENT_GRP(int32_t* group, int32_t* entity);
MRISO13584W_API void REMOVE_ENT_GRP(int32_t* entity);
MRISO13584W_API void FIX_ENT(int32_t* count, int32_t* entities);
MRISO13584W_API void OPEN_SET(const char* name, int32_t nameLen);
MRISO13584W_API void CLOSE_SET(void);
MRISO13584W_API void CLEAR_TDB(void);

/* Copies, moves and rotations. Displacements are given in the current reference system. */
MRISO13584W_API int32_t DUP_ENT(int32_t* entity, int32_t* cad);
MRISO13584W_API void MIRROR_ENT(int32_t* entity, int32_t* line);
MRISO13584W_API int32_t DUP_MIRROR_ENT(int32_t* entity, int32_t* line, int32_t* cad);
MRISO13584W_API void SHIFT_DISPLACEMENT_ENT(int32_t* entity, double* dx, double* dy, double* dz);
MRISO13584W_API int32_t DUP_SHIFT_DISPLACEMENT_ENT(int32_t* entity, double* dx, double* dy, double* dz, int32_t* cad);
MRISO13584W_API int32_t DUP_SHIFT_DIR_ENT(int32_t* entity, int32_t* direction, double* length, int32_t* cad);
MRISO13584W_API void ROTATE_ENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3);
MRISO13584W_API int32_t DUP_ROTATE_ENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3,
                                       int32_t* cad);
MRISO13584W_API void AXISROTATE_ENT(int32_t* entity, int32_t* point, double* axisX, double* axisY, double* axisZ,
                                    double* angle);

/* Styles and arc sense. The curve and fill-area styles are accepted and ignored. */
MRISO13584W_API void SET_SURFACE_STYLE(const char* text1, int32_t text1Len, const char* name, int32_t nameLen);
MRISO13584W_API void CHG_SURFACE_STYLE(int32_t* entity, const char* text1, int32_t text1Len, const char* name,
                                       int32_t nameLen);
MRISO13584W_API void SET_CURVE_STYLE(const char* text1, int32_t text1Len, const char* text2, int32_t text2Len);
MRISO13584W_API void SET_FILL_AREA_STYLE(const char* text1, int32_t text1Len, const char* text2, int32_t text2Len);
MRISO13584W_API void EVALUATE_SENSE_CLOCKWISE(void);
MRISO13584W_API void EVALUATE_SENSE_COUNTERCLOCKWISE(void);

/* Information points: bill-of-material and connection points. */
MRISO13584W_API int32_t INFGE_1(int32_t* point, int32_t* number, int32_t* unused, int32_t* cad);
MRISO13584W_API int32_t INFGE_2(int32_t* placement, int32_t* number, int32_t* cad);
MRISO13584W_API int32_t INFGE2_MF(int32_t* placement, int32_t* number, int32_t* cad, int32_t* placements,
                                  int32_t* count);
MRISO13584W_API int32_t INFAD_1(int32_t* bomPoint, const char* text, int32_t textLen);
MRISO13584W_API int32_t INFAD_2(int32_t* bomPoint, const char* text, int32_t textLen);
MRISO13584W_API void INFAD_BOMINFO(int32_t* bomPoint, const char* t1, int32_t t1Len, const char* t2, int32_t t2Len,
                                   const char* t3, int32_t t3Len, const char* t4, int32_t t4Len, const char* t5,
                                   int32_t t5Len, const char* t6, int32_t t6Len, const char* t7, int32_t t7Len,
                                   const char* t8, int32_t t8Len, const char* t9, int32_t t9Len, const char* t10,
                                   int32_t t10Len, const char* t11, int32_t t11Len, const char* t12, int32_t t12Len,
                                   int32_t* flag);
MRISO13584W_API int32_t INFAD_PARTINFO(int32_t* bomPoint, const char* t1, int32_t t1Len, const char* t2, int32_t t2Len,
                                       const char* t3, int32_t t3Len, const char* t4, int32_t t4Len, const char* t5,
                                       int32_t t5Len, const char* t6, int32_t t6Len, const char* t7, int32_t t7Len,
                                       const char* t8, int32_t t8Len, const char* t9, int32_t t9Len, const char* t10,
                                       int32_t t10Len, const char* t11, int32_t t11Len, const char* t12, int32_t t12Len,
                                       int32_t* flag);
MRISO13584W_API void INFAD_PARAM(int32_t* bomPoint, int32_t* value1, int32_t* value2, const char* t1, int32_t t1Len,
                                 const char* t2, int32_t t2Len, const char* t3, int32_t t3Len);
MRISO13584W_API void INFAD_ASMINFO(const char* t1, int32_t t1Len, const char* t2, int32_t t2Len, const char* t3,
                                   int32_t t3Len, const char* t4, int32_t t4Len, const char* t5, int32_t t5Len,
                                   const char* t6, int32_t t6Len, const char* t7, int32_t t7Len, const char* t8,
                                   int32_t t8Len, const char* t9, int32_t t9Len, const char* t10, int32_t t10Len,
                                   const char* t11, int32_t t11Len, const char* t12, int32_t t12Len);

/* Parts and assemblies. */
MRISO13584W_API void NEW_PART(void);
MRISO13584W_API void CREATE_ASM(void);
MRISO13584W_API void TRANSFORM_PART(double* x, double* y, double* z, double* angleZ, double* angleX, double* angleY);

#ifdef __cplusplus
}
#endif

#endif
