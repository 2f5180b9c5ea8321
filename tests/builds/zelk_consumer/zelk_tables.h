/*
 * Declares array accessors with C linkage, which C++ tests can call.
 */
#ifndef ZELK_TABLES_H
#define ZELK_TABLES_H

#ifdef __cplusplus
extern "C" {
#endif

const unsigned char *zelk_tables(void);
unsigned long zelk_tables_length(void);
const unsigned char *zelk_second_tables(void);

#ifdef __cplusplus
}
#endif

#endif
