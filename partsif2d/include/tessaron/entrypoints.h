/* Entry points of the 2D parts-program interface (libtessaron).
 *
 * Parts programs call these six-letter routines to build 2D views. Every argument is passed by
 * address; a text is passed as its address followed by its length as an int32_t value. Texts
 * are blank-padded and not NUL-terminated. The result is an identifier (construction entities,
 * mode 0) or 0 (drawn entities, mode 1, and every failure) unless said otherwise. Angles are in
 * degrees, lengths in drawing units. While an error of the part session is pending every entry
 * point returns at once without effect.
 */
#ifndef TESSARON_ENTRYPOINTS_H
#define TESSARON_ENTRYPOINTS_H

#include <stdint.h>

#include "tessaron/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Points, lines, polygons and vectors. */
TESSARON_API int32_t LIN2PT(int32_t* point1, int32_t* point2, int32_t* mode);
TESSARON_API int32_t LINC2L(double* dist1, double* dist2, int32_t* line1, int32_t* line2, int32_t* mode);
TESSARON_API int32_t LINPLD(int32_t* point, double* length, int32_t* vector, int32_t* mode);
TESSARON_API int32_t LINPTC(int32_t* point, int32_t* circle, int32_t* mode);
TESSARON_API int32_t LINT2C(int32_t* circle1, int32_t* circle2, int32_t* mode);
TESSARON_API int32_t PGNCAR(int32_t* count, double* x, double* y, double* z, int32_t* mode);
TESSARON_API int32_t PGNPTS(int32_t* count, int32_t* points, int32_t* mode);
TESSARON_API int32_t VECGEN(int32_t* base, int32_t* tip);
TESSARON_API int32_t PNTBEN(int32_t* entity, int32_t* mode);
TESSARON_API int32_t PNTEEN(int32_t* entity, int32_t* mode);
TESSARON_API int32_t PNTCEN(int32_t* entity, int32_t* mode);
TESSARON_API int32_t PNTCLN(int32_t* line, int32_t* mode);
TESSARON_API int32_t PNTCAB(double* x, double* y, double* z, int32_t* mode);
TESSARON_API int32_t PNTCRE(int32_t* point, double* dx, double* dy, double* dz, int32_t* mode);
TESSARON_API int32_t PNTPAB(double* angle1, double* angle2, double* dist, int32_t* mode);
TESSARON_API int32_t PNTPRE(int32_t* point, double* angle1, double* angle2, double* dist, int32_t* mode);
TESSARON_API int32_t PNTI2E(int32_t* entity1, int32_t* entity2, int32_t* mode);
TESSARON_API int32_t PNTPEN(int32_t* point, int32_t* entity, int32_t* mode);
TESSARON_API int32_t PNTTCI(int32_t* circle, int32_t* line, int32_t* mode);

/* Transformations and copies. */
TESSARON_API int32_t CARPNT(int32_t* point, double* x, double* y, double* z);
TESSARON_API int32_t DUPMOV(int32_t* entity, int32_t* vector, int32_t* mode);
TESSARON_API int32_t DUPROT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3,
                            int32_t* mode);
TESSARON_API int32_t MOVREL(int32_t* entity, double* dx, double* dy, double* dz);
TESSARON_API int32_t MOVVEC(int32_t* entity, int32_t* vector);
TESSARON_API int32_t ROTENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3);
TESSARON_API int32_t MIRGEN(int32_t* entity, int32_t* line, int32_t* mode);
TESSARON_API int32_t MIRENT(int32_t* entity, int32_t* group, int32_t* mode);
TESSARON_API int32_t CTRGEN(int32_t* count, int32_t* elements, int32_t* mode);

/* Texts, hatches, silhouettes, groups, sets, attributes and coordinate systems. */
TESSARON_API int32_t TXTGEN(int32_t* length, const char* text, int32_t textLen, double* params, int32_t* system,
                            int32_t* mode);
TESSARON_API int32_t HATGEN(int32_t* count, int32_t* elements, double* params, int32_t* system, int32_t* mode);
TESSARON_API int32_t SILGEN(int32_t* count, int32_t* elements, int32_t* mode);
TESSARON_API int32_t GRPBGN(int32_t* group);
TESSARON_API int32_t GRPEND(int32_t* group);
TESSARON_API int32_t GRPGEN(int32_t* count, int32_t* entities);
TESSARON_API int32_t SETBGN(int32_t* length, const char* name, int32_t nameLen);
TESSARON_API int32_t SETEND(int32_t* length, const char* name, int32_t nameLen);
TESSARON_API int32_t COLENT(int32_t* count, int32_t* entities, int32_t* colour);
TESSARON_API int32_t FONENT(int32_t* count, int32_t* entities, int32_t* font);
TESSARON_API int32_t WIDENT(int32_t* count, int32_t* entities, int32_t* width);
TESSARON_API int32_t MRKENT(int32_t* count, int32_t* entities, int32_t* marker);
TESSARON_API int32_t HIDENT(int32_t* count, int32_t* entities, int32_t* hidden);
TESSARON_API int32_t GETHID(int32_t* hidden);
TESSARON_API int32_t INVDIR(int32_t* entity);
TESSARON_API int32_t CLRTMP(void);
TESSARON_API int32_t LCSGEN(int32_t* origin, int32_t* xPoint, int32_t* planePoint);
TESSARON_API int32_t FIXENT(int32_t* count, int32_t* entities);
TESSARON_API int32_t DEFRVL(double* increment);
TESSARON_API int32_t REFPOS(int32_t* point, int32_t* second, int32_t* third, double* values);

/* Circles, arcs and conics. */
TESSARON_API int32_t CIRRVC(double* radius, int32_t* vector, int32_t* mode);
TESSARON_API int32_t ARC3PT(int32_t* point1, int32_t* point2, int32_t* point3, int32_t* mode);
TESSARON_API int32_t ARCT2E(int32_t* entity1, int32_t* entity2, double* radius, int32_t* mode);
TESSARON_API int32_t ARCT2L(int32_t* line1, int32_t* line2, double* radius, int32_t* mode);
TESSARON_API int32_t ARCF2E(int32_t* entity1, int32_t* entity2, double* radius, int32_t* mode);
TESSARON_API int32_t ARCR2A(double* radius, double* start, double* end, int32_t* system, int32_t* mode);
TESSARON_API int32_t ARCR2P(double* radius, int32_t* point1, int32_t* point2, int32_t* vector, int32_t* mode);
TESSARON_API int32_t ARCR3P(double* radius, int32_t* point1, int32_t* point2, int32_t* point3, int32_t* mode);
TESSARON_API int32_t ELL2HA(double* a, double* b, double* start, double* end, int32_t* system, int32_t* mode);
TESSARON_API int32_t ELL2HP(double* a, double* b, int32_t* point1, int32_t* point2, int32_t* system, int32_t* mode);
TESSARON_API int32_t HYP2DA(double* a, double* b, double* start, double* end, int32_t* system, int32_t* mode);
TESSARON_API int32_t PARD2A(double* focal, double* start, double* end, int32_t* system, int32_t* mode);

/* Information entities. */
TESSARON_API int32_t INFGE1(int32_t* system, int32_t* nameLength, const char* name, int32_t nameLen, int32_t* hLength,
                            const char* hText, int32_t hLen, int32_t* aLength, const char* aText, int32_t aLen,
                            int32_t* sValue, int32_t* mode);
TESSARON_API int32_t INFGE2(int32_t* system, int32_t* nValue, int32_t* count, double* values, int32_t* sValue,
                            int32_t* mode);
TESSARON_API int32_t INFGE3(int32_t* system, int32_t* nValue, int32_t* sValue, int32_t* mode);
TESSARON_API int32_t INFAD1(int32_t* entity, int32_t* number, int32_t* length, const char* text, int32_t textLen);
TESSARON_API int32_t INFAD2(int32_t* entity, int32_t* number1, int32_t* number2, int32_t* length1, const char* text1,
                            int32_t text1Len, int32_t* length2, const char* text2, int32_t text2Len);

/* Host exports: the collected message text. With an address, stores the text there (null when
 * none) and returns 1 when there is one; with null, frees the text and returns 1. */
TESSARON_API int32_t vdapsCatGetErrorText(char** text);

#ifdef __cplusplus
}
#endif

#endif
