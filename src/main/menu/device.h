// The report output device of the main program: the device choice DEVICE
// and the viewer call VIEWER.



namespace velm {

// The device choice window, opened next to the last output; it starts on
// the stored default of control record 3, never on the device in use.
// Enter or Ctrl+Enter puts the highlighted name into RPT_DEVICE; Ctrl+V
// shows the last VIEW output; Esc and Ctrl+Esc change nothing. Never writes
// the control file.
void DEVICE();

// Shows the file VIEW between two loading screens, in the viewer command of
// setting VELM_VIEWER or, when none is set, in the program's own viewer;
// then gives the caller's screen back.
void VIEWER();

}  // namespace velm
