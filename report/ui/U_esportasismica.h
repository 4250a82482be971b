#pragma once
// The seismic-filing export command: writes "relsismica.rtf" and its five
// tables into the job's report folder with the default report styles (the
// user's own styles and report file name are kept for the reports), says
// where, and opens the document. A never-saved project has no job folder:
// the user is asked to save first and nothing is written. The document and
// its tables are replaced together or not at all; the writer names what
// could not be written instead of the success message.

void EsportaDatiSismiciComando();
