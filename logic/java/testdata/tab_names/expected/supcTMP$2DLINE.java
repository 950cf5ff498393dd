import com.quenora.*;
import com.quenora.db.driver.*;
import com.quenora.distributed.*;
import com.quenora.uifactory.*;
import java.sql.*;
public final class supcTMP$2DLINE extends QNDBSupplier
{
   private dbcTMP$2DLINE dbotmp$2Dline ;

   public supcTMP$2DLINE(ModelContext context, int remoteHandle, dbcTMP$2DLINE dbotmp$2Dline)
   {
      super(context, remoteHandle, dbotmp$2Dline .getReadOnly());
      this.dbotmp$2Dline = dbotmp$2Dline;
   }

   public supcTMP$2DLINE(ModelContext context, int remoteHandle, boolean readOnly)
   {
      super(context, remoteHandle, readOnly);
      newDBO();
   }

   public void setDBO(DatabaseClass dbotmp$2Dline)
   {
      this.dbotmp$2Dline = (dbcTMP$2DLINE) dbotmp$2Dline;
   }

   public DatabaseClass getDBO()
   {
      return  dbotmp$2Dline ;
   }

   public void newDBO()
   {
      dbotmp$2Dline = new dbcTMP$2DLINE ( context, remoteHandle , readOnly);
   }

   public void setFirstPK(QNPreparedStatement stmt, boolean upd) throws SQLException
   {
      dbotmp$2Dline.setOrdid ( Integer.MIN_VALUE ) ;
      setPK(stmt, upd);
   }

   public void setPK(QNPreparedStatement stmt, boolean upd) throws SQLException
   {
      short i = 1;
      if (upd) i =  4 ;
      stmt.setInt(i++, dbotmp$2Dline.getOrdid());
      stmt.setString(i++, dbotmp$2Dline.getOrdcode());
   }

   public void setFields(QNPreparedStatement stmt, boolean upd) throws SQLException
   {
      short i = 3 ;
      if (upd) i = 1;
      stmt.setTimestamp(i++, new java.sql.Timestamp (dbotmp$2Dline.getDuedate().getTime()));
      stmt.setTimestamp(i++, new java.sql.Timestamp (dbotmp$2Dline.getStamp().getTime()));
      stmt.setString(i++, dbotmp$2Dline.getNote());
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dbotmp$2Dline.setOrdid(rslt.getInt(1));
      dbotmp$2Dline.setOrdcode(rslt.getString(2));
      dbotmp$2Dline.setDuedate(rslt.getTimestamp(3));
      dbotmp$2Dline.setStamp(rslt.getTimestamp(4));
      dbotmp$2Dline.setNote(rslt.getString(5));
   }

   public void bindParameters(QNPreparedStatement stmt, int column, int field) throws SQLException
   {
      switch (field)
      {
         case 1 :
            stmt.setInt(column, dbotmp$2Dline.getOrdid());
            break;
         case 2 :
            stmt.setString(column, dbotmp$2Dline.getOrdcode(), 4);
            break;
         case 3 :
            stmt.setDate(column, dbotmp$2Dline.getDuedate());
            break;
         case 4 :
            stmt.setDateTime(column, dbotmp$2Dline.getStamp(), false);
            break;
         case 5 :
            stmt.setLongVarchar(column, dbotmp$2Dline.getNote());
            break;
      }
   }

   public void bindColumns(QNResultSet rslt, int field, int column) throws SQLException
   {
      switch (field)
      {
         case 1 :
            dbotmp$2Dline.setOrdid(rslt.getInt(column));
            break;
         case 2 :
            dbotmp$2Dline.setOrdcode(rslt.getString(column, 4));
            break;
         case 3 :
            dbotmp$2Dline.setDuedate(rslt.getQNDate(column));
            break;
         case 4 :
            dbotmp$2Dline.setStamp(rslt.getQNDateTime(column));
            break;
         case 5 :
            dbotmp$2Dline.setNote(rslt.getLongVarchar(column));
            break;
      }
   }

   public Object getResultColumn(int field)
   {
      switch (field)
      {
         case 1 :
            return Integer.valueOf((int)dbotmp$2Dline.getOrdid()) ;
         case 2 :
            return dbotmp$2Dline.getOrdcode() ;
         case 3 :
            return dbotmp$2Dline.getDuedate() ;
         case 4 :
            return dbotmp$2Dline.getStamp() ;
         case 5 :
            return dbotmp$2Dline.getNote() ;
      }
      return null;
   }

   public String SQLDelete()
   {
      return"DELETE FROM \"TMP-LINE\" WHERE ORDID = ? AND ORDCODE = ?";
   }

}

