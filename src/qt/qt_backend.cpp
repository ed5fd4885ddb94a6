// The Qt backend (widgets bound to the forms layer, the Qt desktop, the print device).
